/*
 * Adds the three charge dialogs to the game by type alone, with no activity number.
 */
#include "features/activities/charge/install.h"

#include "contracts/game.h"
#include "features/activities/charge/charge_dialogs.h"

namespace ember {

void installCharge(Game& game) {
    game.addDialog<ChargeDialog>();
    game.addDialog<ChargeLargeDialog>();
    game.addDialog<MonthCardDialog>();
}

} // namespace ember
