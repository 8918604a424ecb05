/*
 * Shows a partner's portrait, quality, talents and six skill places, and leads from a place to the
 * skill dialog of the partner's job. Plain attacks, ids 12 to 14, can fill a place but don't count
 * as skills.
 */
#include "features/partners/partner_skill.h"

#include "contracts/game_parts.h"
#include "contracts/skills.h"
#include "features/partners/looks.h"
#include "model/config_data.h"

namespace ember {
namespace {

constexpr int placeCount = 6;
/// The jobs' plain attacks, which stand in the places without a skill.
constexpr int firstPlaceholder = 12, lastPlaceholder = 14;

bool isSkill(int id) {
    return id < firstPlaceholder || id > lastPlaceholder;
}

// Each talent that is zero is left out. Of the skills 12, 31 and 45 two are counted, since 12 is a
// plain attack.
std::string talentLine(const Lang& tr, const PartnerRecord& partner) {
    std::string line;
    if (partner.atk != 0) line += tr("最终伤害+{1}%,", partner.atk);
    if (partner.collectspeed != 0) line += tr("采集资源的速度提升{1}%,", partner.collectspeed);
    if (const auto skills = std::ranges::count_if(partner.skills, isSkill))
        line += tr("拥有{1}个技能", skills);
    return line.empty() ? tr("无特殊天赋") : line;
}

} // namespace

PartnerSkill::PartnerSkill(GameParts& game)
    : Dialog(game.kit, "res/ui/skill_partner.json"), tables_(game.tables) {
    // The job is read at the click, so handlers bound once follow each partner shown later.
    for (int index = 0; index < placeCount; ++index)
        onClick(place(index).node("img_skill"), [this] { showDialog(route::SkillPartner{job_}); });
}

void PartnerSkill::onShow(const route::PartnerSkill& args) {
    const PartnerRecord& partner = args.partner;
    job_ = partner.mainp;
    showPartnerHead(ui.in("img_head"), job_, partner.quality);
    showQuality(ui.label("lbl_quality"), tr, partner.quality);
    ui.label("lbl_talents").setText(talentLine(tr, partner));
    for (int index = 0; index < placeCount; ++index) {
        // With four skills the last two places show id 12; skills beyond the sixth aren't drawn.
        const int id = index < std::ssize(partner.skills) ? partner.skills[index] : firstPlaceholder;
        const Value& skill = tables_.cfgSkill.checked(id);
        // A skill's level is the last digit of its id, so 45 reads Lv.5, while plain attacks read
        // Lv.1 whatever their digit.
        const Ui cell = place(index);
        cell.image("img_skill").setPicture("res/skill/" + toText(skill["picindex"].integer()) + ".png");
        cell.label("lbl_skill")
            .setText("Lv." + toText(isSkill(id) ? id % 10 : 1) + " " + skill["sname"].text());
    }
}

} // namespace ember
