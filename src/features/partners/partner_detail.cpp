/*
 * Fills the shared attribute sheet with the partner that is current in the roster when the dialog
 * is shown.
 */
#include "features/partners/partner_detail.h"

#include "contracts/game_parts.h"
#include "features/partners/looks.h"
#include "kit/attribute_sheet.h"
#include "model/config_data.h"
#include "model/partners.h"
#include "model/party.h"
#include "model/user.h"

namespace ember {

PartnerDetail::PartnerDetail(GameParts& game) : Dialog(game.kit, attributeSheetLayout), game_(game) {}

void PartnerDetail::onShow(const route::PartnerDetail&) {
    const Partner partner = game_.roster.curPartner;
    // The route carries no partner, so the roster may have none to offer; the dialog then closes
    // before anything is drawn.
    if (!partner) return close();
    // The level shown is the player's, the same one that `partnerAttributes` counts with.
    showAttributeSheet(kit, game_.tables, ui,
                       {.portrait = partnerPortrait(partner->mainp),
                        .level = game_.user.ulv,
                        .name = partner->name,
                        .job = partner->mainp,
                        .power = partner->zhanli,
                        .panel = partnerAttributes(game_.party, *partner)});
}

} // namespace ember
