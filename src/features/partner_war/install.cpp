/*
 * Registers the partner war's screen and its team dialog with the game it is given.
 */
#include "features/partner_war/install.h"

#include "contracts/game.h"
#include "features/partner_war/pet_order.h"
#include "features/partner_war/petvpet.h"

namespace ember {

void installPartnerWar(Game& game) {
    game.addScreen<Petvpet>();
    game.addDialog<PetOrder>();
}

} // namespace ember
