/*
 * Tells the player how long to wait for the next medal hunt, or that it can begin, from the
 * seconds in the route.
 */
#include "features/activities/medal_hunt.h"

#include "contracts/game_parts.h"
#include "engine/widgets/label.h"
#include "kit/time_format.h"

namespace ember {

MedalHuntDialog::MedalHuntDialog(GameParts& game) : Dialog(game.kit, "res/ui/partner_get_pet.json") {}

void MedalHuntDialog::onShow(const route::PartnerGetPet& args) {
    Label& state = ui.label("lbl_hunt");
    // Zero and negative values both read as ready.
    if (args.secondsLeft > 0)
        return state.setText(tr("距离下次猎取：{1}", timeFormatNumber(args.secondsLeft)));
    state.setText(tr("现在可以猎取勋章"));
}

} // namespace ember
