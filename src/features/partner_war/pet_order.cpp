/*
 * Draws a team of partners place by place, and lets the player reorder their own. onShow stores
 * whose team it is; that decides where the details come from, whether the order buttons work, and
 * whether a reply to changeOrder may redraw.
 */
#include "features/partner_war/pet_order.h"

#include "features/partner_war/commands.h"

#include "contracts/game_parts.h"
#include "core/text.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/partners.h"

namespace ember {
namespace {

// Indexed by job - 1; the length also sets the highest job that drawSlot accepts.
constexpr Color jobColors[] = {color::gold, color::red, color::blue3};
constexpr int orderButtons[] = {1, 2};

} // namespace

PetOrder::PetOrder(GameParts& game) : Dialog(game.kit, "res/ui/pet_order.json"), game_(game) {
    for (const int button : orderButtons)
        onClick("btn_order" + toText(button), [this, button] { changeOrder(button); });
}

void PetOrder::onShow(const route::PetOrder& route) {
    own_ = route.own;
    ui.label("lbl_title").setText(own_ ? tr("佣兵阵容") : tr("对手阵容"));
    isTouchButton(own_);
    displayPetOrder(route.lineUp, own_);
}

void PetOrder::isTouchButton(bool own) {
    for (const int button : orderButtons) ui.button("btn_order" + toText(button)).setEnabled(own);
}

void PetOrder::displayPetOrder(const WarLineUp& lineUp, bool own) {
    for (std::size_t place = 0; place < WarLineUp::places; ++place) {
        const WarLineUp::Place& member = lineUp.team[place];
        // Places count from 0 but the panels from 1, so place 0 is drawn in pnl_pet1.
        const Ui slot = ui.in("pnl_pet" + toText(place + 1));
        if (!own) {
            // A scouted partner is not looked up in the player's roster, so job and power come
            // with the place itself.
            drawSlot(slot, member.job, game_.tables.getJobName(member.job), member.power);
        } else if (const Partner partner = game_.roster.find(member.partner)) {
            drawSlot(slot, partner->mainp, partner->name, partner->zhanli);
        } else {
            // Or it would go on showing whoever was scouted last.
            drawSlot(slot, 0, "", 0);
        }
    }
}

void PetOrder::drawSlot(const Ui& slot, int job, const std::string& name, Amount power) {
    // Job 0 or one beyond the colours means an empty place; this also guards the index into
    // jobColors below.
    const bool isTaken = job >= 1 && job <= std::ssize(jobColors);
    slot.node("item").setVisible(isTaken);
    slot.label("lbl_name").setText(isTaken ? name : tr("空位"));
    slot.label("lbl_name").setColor(isTaken ? jobColors[job - 1] : color::tlGrey);
    slot.label("lbl_power").setText(isTaken ? tr("战力:{1}", power) : "");
    if (isTaken) slot.image("item").setPicture("res/hero/p_1000" + toText(job) + ".png");
}

void PetOrder::changeOrder(int button) {
    requestAlert<partner_war::LineUp>({button}, [this](const partner_war::LineUp& lineUp) {
        // The dialog may have been reopened with a scouted team before the reply came, and that
        // must not be overdrawn with the player's own.
        if (own_) displayPetOrder(lineUp.team, true);
    });
}

} // namespace ember
