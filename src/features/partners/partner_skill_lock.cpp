/*
 * Shows one skill with a lock box and reports the choice through the callback in the route
 * arguments. Nothing is stored or sent here: the opener has to act on the reported skill, and
 * closing without the OK button's handler reports nothing.
 */
#include "features/partners/partner_skill_lock.h"

#include "contracts/game_parts.h"
#include "model/config_data.h"

namespace ember {
namespace {

/// Its picture has its own id.
constexpr int plainAttack = 11;

} // namespace

PartnerSkillLock::PartnerSkillLock(GameParts& game)
    : Dialog(game.kit, "res/ui/skill_lock.json"), tables_(game.tables) {
    onClick("btn_ok", [this] {
        // The local copy keeps the callback alive while it runs, even if it opens this dialog
        // again and onShow replaces args_.
        if (const auto onChosen = args_.onChosen)
            onChosen(ui.check("chk_lock").isSelected() ? args_.skill : 0);
        close();
    });
}

void PartnerSkillLock::onShow(const route::PartnerSkillLock& args) {
    args_ = args;
    const Value& skill = tables_.cfgSkill.checked(args.skill);
    const int picture = args.skill == plainAttack ? plainAttack : skill["picindex"].integer();
    ui.check("chk_lock").setSelected(args.isLocked);
    ui.image("img_skill").setPicture("res/skill/" + toText(picture) + ".png");
    ui.label("lbl_name").setText(skill["sname"].text());
    ui.label("lbl_mp").setText(tr("消耗MP:{1}", skill["mp"]));
    ui.label("lbl_tips").setText(skill["tips"].text());
}

} // namespace ember
