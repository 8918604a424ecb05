/*
 * Each opening takes the rows from firstPartnerSkills, drops those of other jobs and hands the
 * rest to listSkills with the player's level.
 */
#include "features/partners/partner_skill_list.h"

#include "contracts/game_parts.h"
#include "kit/skill_lines.h"
#include "model/config_data.h"
#include "model/skill_rows.h"
#include "model/user.h"

namespace ember {

PartnerSkillList::PartnerSkillList(GameParts& game) : Dialog(game.kit, skillListLayout), game_(game) {
    ui.list("list_skill_1").setModel(kit.engine.layouts.load(skillLineLayout));
}

void PartnerSkillList::onShow(const route::PartnerSkillList& args) {
    constexpr int idsPerJob = 10000;
    Value::List skills = firstPartnerSkills(game_.tables);
    // Whole division yields the job: sid 20013 / 10000 is 2, so that row stays only when job 2 was
    // asked for.
    std::erase_if(skills,
                  [job = args.job](const Value& skill) { return skill["sid"].integer() / idsPerJob != job; });
    listSkills(ui.list("list_skill_1"), tr, game_.user.ulv, std::move(skills));
}

} // namespace ember
