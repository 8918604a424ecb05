#include "features/skills/overview.h"

namespace ember {

SkillNew::SkillNew(Game& game) : Dialog(game.kit, "res/ui/skill_new.json"), game_(game) {
    ui.label("lbl_title").setText(tr("技能总览"));
    ui.list("skill_list").setModel(kit.engine.layouts.load("res/ui/skill_line.json"));
}

void SkillNew::onShow(const route::SkillNew& args) {
    loadoutType_ = args.loadoutType;
    list(args.rows);
    if (!args.rows.empty()) return;
    requestAlert("getskill", {}, [this](const Reply& reply) { list(learnedSkills(game_.tables, reply[1])); });
}

void SkillNew::list(const LearnedSkills& skills) {
    ui.list("skill_list").setRows(skills.size(), [this, skills](Node& line, std::size_t index) {
        const LearnedSkill& skill = skills[index];
        if (!drawSkillLine(game_, line, game_.tables.cfgSkill[skill.id])) return;
        onClick(reveal(line, "btn_upgrade"), [this, skill] {
            close();
            showDialog(route::SkillUpgrade{skill, loadoutType_});
        });
    });
}

SkillPartner::SkillPartner(Game& game) : Dialog(game.kit, "res/ui/skill_new.json"), game_(game) {
    ui.list("skill_list").setModel(kit.engine.layouts.load("res/ui/skill_line.json"));
}

void SkillPartner::onShow(const route::SkillPartner& args) {
    constexpr int partnerIds = 10000;
    Value::List skills;
    for (const auto& [id, skill] : game_.tables.cfgSkill) {
        if (id > partnerIds && id % 10 == 1 && skill["sjob"].integer() == args.job) skills.push_back(skill);
    }
    std::ranges::stable_sort(skills, {}, [](const Value& skill) { return skill["slv"].integer(); });
    ui.list("skill_list").setRows(skills.size(), [this, skills](Node& line, std::size_t index) {
        drawSkillLine(game_, line, skills[index]);
    });
}

} // namespace ember
