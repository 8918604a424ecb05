/*
 * Buys the goods last offered and books the result. The reply takes one of two paths, depending on
 * whether the shop restocks the place: each announces the goods and adds them to the player's
 * items, then updates the shop if it still exists.
 */
#include "features/equipment/shop_purchase.h"

#include "features/equipment/commands.h"

#include "contracts/bag.h"
#include "contracts/shell.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/shop.h"

namespace ember {

void ShopPurchase::offer(Amount goodsId, ShopPlace place) {
    offered_ = {goodsId, place};
}

void ShopPurchase::buy() {
    // The order is copied into the handler, since a new offer may replace offered_ before the
    // reply comes.
    requestAlert<BuyShopGoods>({offered_.goodsId}, [this, order = offered_](const BuyShopGoods& purchase) {
        purchase.restocked ? takeRestocked(order, purchase) : takeSoldOut(order, purchase);
    });
}

void ShopPurchase::takeRestocked(const Order& order, const BuyShopGoods& purchase) {
    const RewardItem& goods = purchase.bought;
    const Amount price = purchase.price;
    announce(goods);
    game_.items.addItem(goods);
    if (purchase.paidInCoins) {
        game_.ledger.addUserCoin(-price);
    } else {
        game_.ledger.addUserUg(-price, SpendReason::Purchase);
    }
    game_.services.get<ShellService>().refreshHeader();

    ShopParent* shop = order.shop();
    // Goods and payment are booked by now, so a shop that is gone loses only its redraw.
    if (!shop) return;
    shop->replaceGoods(order.place.index, purchase.nextGoods);
    shop->draw();
    // A price of 30 raises the rate by 30 under Counts::Price and by 1 under Counts::One.
    shop->raiseRate(counts_ == Counts::Price ? price : 1);
}

void ShopPurchase::takeSoldOut(const Order& order, const BuyShopGoods& purchase) {
    const RewardItem goods{item::equipment, 1, purchase.piece};
    announce(goods);
    game_.items.addItem(goods);
    // No ledger call on this path: the reply's uinfo is handed to the shell instead.
    game_.services.get<ShellService>().onLoadUinfo(purchase.uinfo);

    ShopParent* shop = order.shop();
    if (!shop) return;
    shop->addBuy(order.goodsId);
    shop->draw();
}

void ShopPurchase::announce(const RewardItem& goods) {
    if (goods.piece)
        return toast(tr("购买{1}成功", game_.tables.cfgEquip.checked(goods.piece->ceid)["ename"]));
    toast(tr("购买{1}个{2}成功", goods.count, game_.tables.getItemName(goods.itemid)));
}

} // namespace ember
