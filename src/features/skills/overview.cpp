/*
 * Fills two dialogs that share a layout and a line model. One lists learned skills and leads on to
 * their upgrade, asking the server only if its route brought no rows; the other lists a single
 * job's partner skills from the static tables.
 */
#include "features/skills/overview.h"

#include "contracts/game_parts.h"
#include "features/skills/commands.h"
#include "kit/kit.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {

SkillNew::SkillNew(GameParts& game) : Dialog(game.kit, skillListLayout), game_(game) {
    ui.label("lbl_title").setText(tr("技能总览"));
    ui.list("list_skill_1").setModel(kit.engine.layouts.load(skillLineLayout));
}

void SkillNew::onShow(const route::SkillNew& args) {
    loadoutType_ = args.loadoutType;
    // Drawn even when empty, so that rows of an earlier opening do not stay while the reply is
    // awaited.
    list(args.rows);
    if (!args.rows.empty()) return;
    requestAlert<skills::Learned>(
        {}, [this](const skills::Learned& learned) { list(learnedSkills(game_.tables, learned.rows)); });
}

void SkillNew::list(const LearnedSkills& skills) {
    // The row callback holds its own copy of the skills, as the argument may be a temporary.
    ui.list("list_skill_1").setRows(skills.size(), [this, skills](Node& line, std::size_t index) {
        const LearnedSkill& skill = skills[index];
        // A skill that has not opened at the player's level gets no upgrade button.
        if (!drawSkillLine(tr, game_.user.ulv, line, game_.tables.cfgSkill.checked(skill.id))) return;
        onClick(reveal(line, "btn_upgrade"), [this, skill] {
            close();
            showDialog(route::SkillUpgrade{skill, loadoutType_});
        });
    });
}

SkillPartner::SkillPartner(GameParts& game) : Dialog(game.kit, skillListLayout), game_(game) {
    ui.list("list_skill_1").setModel(kit.engine.layouts.load(skillLineLayout));
}

void SkillPartner::onShow(const route::SkillPartner& args) {
    Value::List skills = firstPartnerSkills(game_.tables);
    std::erase_if(skills, [job = args.job](const Value& skill) { return skill["sjob"].integer() != job; });
    listSkills(ui.list("list_skill_1"), tr, game_.user.ulv, std::move(skills));
}

} // namespace ember
