/*
 * Hooks the bag into the game: one call provides `Bag` as the `BagService` and adds the bag's
 * screen and four dialogs, all bound to the same game.
 */
#include "features/bag/install.h"

#include "contracts/game.h"
#include "features/bag/bag.h"
#include "features/bag/bag_filter.h"
#include "features/bag/bag_screen.h"
#include "features/bag/bag_select.h"
#include "features/bag/bag_sell_mul.h"
#include "features/bag/item_detail.h"

namespace ember {

void installBag(Game& game) {
    game.services.provide<BagService, Bag>(game);
    game.addScreen<BagScreen>();
    game.addDialog<BagFilter>();
    game.addDialog<BagSelect>();
    game.addDialog<BagSellMul>();
    game.addDialog<ItemDetail>();
}

} // namespace ember
