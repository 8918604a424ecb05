#include "features/equipment/shop_purchase.h"

#include "features/equipment/commands.h"

#include "contracts/bag.h"
#include "contracts/shell.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"

namespace ember {

void ShopPurchase::offer(Amount goodsId, ShopPlace place) {
    offered_ = {goodsId, place};
}

void ShopPurchase::buy() {
    requestAlert<equipment::Purchase>(
        {offered_.goodsId}, [this, order = offered_](const equipment::Purchase& purchase) {
            purchase.restocked ? takeRestocked(order, purchase) : takeSoldOut(order, purchase);
        });
}

void ShopPurchase::takeRestocked(const Order& order, const equipment::Purchase& purchase) {
    const Value &receipt = purchase.first, &nextGoods = purchase.second;
    const auto goods = RewardItem::from(receipt);
    const Amount price = receipt["price"].whole();
    announce(goods);
    game_.items.addItem(goods);
    if (receipt["buytype"].integer() == 1) {
        game_.ledger.addUserCoin(-price);
    } else {
        game_.ledger.addUserUg(-price, SpendReason::Purchase);
    }
    game_.services.get<ShellService>().refreshHeader();

    ShopParent* shop = order.shop();
    if (!shop) return;
    shop->replaceGoods(order.place.index, nextGoods);
    shop->draw();
    shop->raiseRate(counts_ == Counts::Price ? price : 1);
}

void ShopPurchase::takeSoldOut(const Order& order, const equipment::Purchase& purchase) {
    const RewardItem goods{item::equipment, 1, readEquip(purchase.first)};
    announce(goods);
    game_.items.addItem(goods);
    game_.services.get<ShellService>().onLoadUinfo(purchase.second);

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
