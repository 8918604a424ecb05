/*
 * Sets a fixed price in food and wood against the player's stores, which are read from the user at
 * each showing and not followed while the dialog stays open.
 */
#include "features/territory/manor/manor_repair.h"

#include "engine/widgets/label.h"
#include "model/colors.h"
#include "model/user.h"

namespace ember::territory {
namespace {

constexpr Amount foodNeeded = 12121, woodNeeded = 1212;

} // namespace

ManorRepair::ManorRepair(GameParts& game) : Dialog(game.kit, "res/ui/throne-repair.json"), game_(game) {
    onClick("btn_repair", [] {});
}

void ManorRepair::onShow(const route::ThroneRepair&) {
    Label& food = ui.label("lbl_food");
    // The price stands before the slash, the amount held after it.
    food.setText(toText(foodNeeded) + "/" + toText(game_.user.throneRes.food));
    food.setColor(color::white);
    Label& wood = ui.label("lbl_wood");
    wood.setText(toText(woodNeeded) + "/" + toText(game_.user.throneRes.wood));
    wood.setColor(color::red);
}

} // namespace ember::territory
