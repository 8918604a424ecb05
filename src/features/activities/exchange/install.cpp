/*
 * Registers three dialog types with the game and takes nothing from the activity dialogs, which it
 * accepts only as a parameter.
 */
#include "features/activities/exchange/install.h"

#include "contracts/game.h"
#include "features/activities/activity_dialogs.h"
#include "features/activities/exchange/coin_purchase.h"
#include "features/activities/exchange/exchange_dialog.h"
#include "features/activities/exchange/honor_shop.h"

namespace ember {

void installExchange(Game& game, ActivityDialogs& /*activities*/) {
    game.addDialog<ShopBuyCoin>();
    game.addDialog<ShopExchange>();
    game.addDialog<HonorShop>();
}

} // namespace ember
