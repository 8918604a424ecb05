/*
 * Shows the goods on offer for honour and lets the player buy them or pay for a new list. The
 * server's reply fills `goods_` and `buys_`, and `draw` shows the first without the second. A
 * purchase, whether made here or by the item card through the `ShopParent` methods, is recorded
 * with `addBuy` and becomes visible with the next `draw`. `reset_` holds the server's refresh
 * count, from which the price of the next refresh follows.
 */
#include "features/activities/exchange/honor_shop.h"

#include <algorithm>

#include "contracts/game_parts.h"
#include "contracts/tutorials.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "features/activities/exchange/commands.h"
#include "features/activities/exchange/rules.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/fixed_tables.h"
#include "model/honour_exchange.h"
#include "model/item_store.h"

namespace ember {
namespace {

constexpr std::size_t panels = 6;
constexpr Amount goodsShift = 100000;

std::string panelName(std::size_t index) {
    return "pnl_buy_" + std::to_string(index + 1);
}

// A goods id is the item id times 100000 plus a remainder, which the division drops: 5500012 gives
// item 55.
int itemOf(Amount goodsId) {
    return static_cast<int>(goodsId / goodsShift);
}

// This price is only for display; a purchase deducts what the server reports as spent. The first
// matching row counts, and an item without a row shows 0.
Amount honourPrice(int itemid) {
    for (const HonorPrice& row : cfgHonorShop)
        if (row.itemid == itemid) return row.cost;
    return 0;
}

} // namespace

HonorShop::HonorShop(GameParts& game)
    : Dialog(game.kit, "res/ui/honor-shop.json"), ShopParent(lifetime), game_(game) {
    onClick("btn_refresh", [this] { askRefresh(); });
    onClick("btn_help", [this] { showSubDialog(route::HelpDialog{"helpHonorExchange"}); });
}

void HonorShop::onShow(const route::HonorShop&) {
    showHonour();
    getShopItem();
}

void HonorShop::getShopItem() {
    request<exchange::HonourList>({}, [this](const exchange::HonourList& list) { load(list); });
}

void HonorShop::load(const exchange::HonourList& list) {
    goods_ = list.goods;
    buys_ = list.buys;
    draw();
    // `draw` does not read the count, so it may be set last, but it must be set before `load`
    // returns: the refresh callback computes its price from it.
    reset_ = list.reset;
}

void HonorShop::showHonour() {
    ui.label("lbl_honor").setText(toText(game_.items.getItemCount(item::honour)));
}

// Returns how many ids are now recorded as bought, which `buy` compares with the number of panels.
// An id added twice counts twice.
int HonorShop::addBuy(Amount goodsId) {
    buys_.push_back(goodsId);
    return static_cast<int>(buys_.size());
}

void HonorShop::draw() {
    showHonour();
    // All panels are hidden first, since `fillPanel` only ever shows one; otherwise a panel no
    // longer needed would keep its old goods.
    for (std::size_t index = 0; index < panels; ++index) ui.node(panelName(index)).setVisible(false);
    std::size_t next = 0;
    for (const Amount goodsId : goods_) {
        // A longer list than there are panels shows its first six unbought goods.
        if (next == panels) break;
        if (std::ranges::find(buys_, goodsId) != buys_.end()) continue;
        // `next` advances only for unbought goods, so the panels close up: with goods a, b, c and
        // b bought, panels 1 and 2 show a and c.
        fillPanel(ui.in(panelName(next++)), goodsId);
    }
}

void HonorShop::fillPanel(const Ui& panel, Amount goodsId) {
    const int itemid = itemOf(goodsId);
    panel.root().setVisible(true);
    Panel& slot = panel.panel("item_img");
    game_.slots.setItemImg(slot, itemid, 0, {.showName = false});
    panel.label("lbl_name").setText(game_.tables.getItemName(itemid));
    panel.label("lbl_price").setText(toText(honourPrice(itemid)) + tr("荣誉"));
    panel.node("lbl_count").setVisible(false);
    // The handler holds the goods id and not the panel's index, because goods move to other panels
    // after a purchase.
    onClick(panel.node("btn_buy"), [this, goodsId] { buy(goodsId); });
    onClick(slot, [this, itemid, goodsId] {
        showSubDialog(route::ItemDetail{.itemid = itemid,
                                        .source = route::ItemDetail::Source::HonourShop,
                                        .num = 1,
                                        .parent = handle(),
                                        .goodsId = goodsId});
    });
}

void HonorShop::buy(Amount goodsId) {
    request<HonourExchange>({goodsId}, [this](const HonourExchange& bought) {
        const RewardItem& goods = bought.goods;
        // When nothing in the reply can be booked, the handler ends here, with stock, honour and
        // `buys_` unchanged.
        if (bookable(game_.tables, {goods}).empty()) return;
        toast(tr("兑换成功!获得") + game_.tables.getItemName(goods.itemid) + "*" + toText(goods.count));
        game_.items.addItem(goods);
        game_.items.reduceItem(item::honour, bought.spent);
        game_.items.setNeedRefresh();
        // The sixth recorded purchase asks the server for the list again. Drawing first shows the
        // new honour and the remaining goods while that reply is under way.
        if (addBuy(bought.goodsId) >= static_cast<int>(panels)) {
            draw();
            return getShopItem();
        }
        draw();
    });
}

void HonorShop::askRefresh() {
    alertYesNo({tr("刷新商店"), tr("刷新荣誉商店需要{1}荣誉,是否继续?", exchange::honourRefreshPrice(reset_)),
                [this] {
                    requestAs<exchange::HonourList>(
                        "resetHonorShop", {}, [this](const exchange::HonourList& list) {
                            load(list);
                            // The price is that of the count that the server now holds.
                            game_.items.reduceItem(item::honour, exchange::honourRefreshPrice(reset_ - 1));
                            // `load` drew the honour before the deduction, so the label is set
                            // once more.
                            showHonour();
                        });
                }});
}

} // namespace ember
