/*
 * Shows the card of one item and handles both its use and its purchase. `onShow` keeps the route
 * in `shown_`, from which the buttons, the count and the purchases are read. The work of the
 * item's own buttons is done by `actions_`, whose `used` signal comes back to `checkItemNum`.
 * Buying sends one of three requests, chosen by source, and closes the card at once, so the
 * replies work on a copied order: they update the bag and, if it still exists, the shop behind the
 * card.
 */
#include "features/bag/item_detail.h"

#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "contracts/shell.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/honour_exchange.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/shop.h"
#include "model/user.h"

namespace ember {
namespace {

using Source = route::ItemDetail::Source;

constexpr int honourGoodsPerList = 6;

bool isShop(Source source) {
    return source == Source::Shop || source == Source::HonourShop || source == Source::GuildShop;
}

// `inCoins` is true when `buytype` is 1; with any other number `buyShop` takes the price through
// `addUserUg`.
struct Receipt {
    RewardItem goods;
    Amount price;
    bool inCoins;
    Amount goodsId;

    static Receipt from(const Value& record) {
        return {RewardItem::from(record), record["price"].whole(), record["buytype"].integer() == 1,
                record["buyeid"].whole()};
    }
};

/// A purchase in the shop, which the server confirms with 2; the goods that take the bought ones' place.
struct ShopPurchase {
    static constexpr std::string_view name = "buyEquipRW";
    static constexpr std::array success{2};
    Receipt receipt;
    ShopGoods replacement;
    static ShopPurchase read(const Reply& reply) {
        return {Receipt::from(need(reply, 1)), ShopGoods::from(need(reply, 2))};
    }
};

struct GuildExchange {
    static constexpr std::string_view name = "buyClub";
    RewardItem goods;
    static GuildExchange read(const Reply& reply) { return {RewardItem::from(need(reply, 1))}; }
};

} // namespace

ItemDetail::ItemDetail(GameParts& game)
    : Dialog(game.kit, "res/ui/item-detail.json"), game_(game), actions_(game) {
    onClick(root(), [this] { close(); });
    onClick("btn_buy", [this] { buy(); });
    actions_.used.connect(lifetime, [this](int itemid) { checkItemNum(itemid); });
}

void ItemDetail::onShow(const route::ItemDetail& args) {
    // Has to come first, because `showButtons` and `showCount` read `shown_` and not `args`.
    shown_ = {args};
    showButtons();
    const auto& owned = game_.items.userItems();
    const Amount stored = owned.contains(args.itemid) ? owned.at(args.itemid) : 0;
    // Shops and exchanges show the amount on offer, other sources the amount owned: an offer of 5
    // with 2 in the bag shows 5. An item without an entry in the bag counts as 0.
    showCount(isShop(args.source) || args.source == Source::Exchange ? args.num : stored);
    const Value& row = game_.tables.cfgItem.checked(args.itemid);
    ui.label("lbl_name").setText(row["name"].text());
    ui.rich("pnl_info").setRuns({rte(row["desc"].text(), 22, color::white)});
}

void ItemDetail::showButtons() {
    const int itemid = shown_.goods.itemid;
    const auto& buttons = ui.node("row_buttons").children();
    // Clears what an earlier item left visible; the loop then turns on only the buttons of this
    // one.
    for (const auto& button : buttons) button->setVisible(false);
    for (const auto& action : ItemActions::of(itemid)) {
        // Any card leads to where the item is found.
        if (shown_.goods.source != Source::Bag && action.button != std::string_view("btn_gofor")) continue;
        Button& button = ui.button(action.button);
        button.setVisible(true);
        if (action.title) button.setTitle(tr(action.title));
        onClick(button, std::bind_front(action.run, &actions_, itemid), action.sound);
    }
    ui.node("btn_buy").setVisible(isShop(shown_.goods.source));
    // Has to follow the changes above. When no child is left visible, the row itself is hidden
    // too.
    ui.node("row_buttons").setVisible(std::ranges::any_of(buttons, &Node::isVisible));
}

void ItemDetail::showCount(Amount count) {
    game_.slots.setItemImg(ui.panel("item_img"), shown_.goods.itemid, count, {.showName = false});
}

void ItemDetail::checkItemNum(int itemid) {
    // The card may have closed, or show another item, by the time a reply comes.
    if (!isOpen() || shown_.goods.itemid != itemid) return;
    const Amount left = game_.items.getItemCount(itemid);
    showCount(left);
    if (left <= 0) close();
}

// At most one source matches, and a card from any other source just closes.
void ItemDetail::buy() {
    if (shown_.goods.source == Source::Shop) buyShop(shown_);
    if (shown_.goods.source == Source::HonourShop) buyHonour(shown_);
    if (shown_.goods.source == Source::GuildShop) buyClub(shown_);
    close();
}

void ItemDetail::buyShop(const Order& order) {
    // The order is copied into the handler: the card closes right after the request, and `shown_`
    // may hold another item when the reply comes.
    requestAlert<ShopPurchase>({order.goods.goodsId}, [this, order](const ShopPurchase& purchase) {
        const Receipt& receipt = purchase.receipt;
        bookPurchase(receipt.goods);
        receipt.inCoins ? game_.ledger.addUserCoin(-receipt.price)
                        : game_.ledger.addUserUg(-receipt.price, SpendReason::Purchase);
        game_.services.get<ShellService>().refreshHeader();

        // Looked up only after the purchase is booked, so goods and price count even when the shop
        // is gone.
        ShopParent* shop = order.shop();
        if (!shop) return;
        shop->addBuy(order.goods.goodsId);
        // The new goods must be in place before `draw`, or the bought ones would be drawn again.
        shop->replaceGoods(order.goods.goodsIndex, purchase.replacement);
        shop->draw();
        shop->raiseRate(1);
    });
}

void ItemDetail::buyHonour(const Order& order) {
    requestAlert<HonourExchange>({order.goods.goodsId}, [this, order](const HonourExchange& exchange) {
        takeExchanged(exchange.goods);
        game_.items.reduceItem(item::honour, exchange.spent);

        ShopParent* shop = order.shop();
        if (!shop) return;
        const int buys = shop->addBuy(exchange.goodsId);
        shop->draw();
        // Tests for equality, so the call comes on exactly the sixth buy: a count of 5 or 7 does
        // nothing.
        if (buys == honourGoodsPerList) shop->getShopItem();
    });
}

void ItemDetail::buyClub(const Order& order) {
    requestAlert<GuildExchange>(
        {order.goods.itemid, game_.user.clubid}, [this, order](const GuildExchange& exchange) {
            takeExchanged(exchange.goods);
            // The shop is redrawn only after the guild's data is reloaded. The pointer is fetched
            // inside the callback because the shop may disappear in the meantime.
            game_.services.get<GuildService>().reloadInfo({lifetime, [order] {
                                                               if (ShopParent* shop = order.shop())
                                                                   shop->draw();
                                                           }});
        });
}

// Goods without a piece are added at once and announced with their count. A piece must first pass
// `isBookable`, which also comes before the table lookup of its name.
void ItemDetail::bookPurchase(const RewardItem& goods) {
    if (!goods.piece) {
        toast(tr("购买{1}个{2}成功", goods.count, game_.tables.getItemName(goods.itemid)));
        return game_.items.addItem(goods);
    }
    // What was paid stays paid; a piece that the tables cannot place is left out.
    if (!isBookable(game_.tables, *goods.piece)) return;
    toast(tr("购买{1}成功", game_.tables.cfgEquip.checked(goods.piece->ceid)["ename"]));
    game_.items.addItem(goods);
}

// A piece that cannot be booked gives neither toast nor entry; `buyHonour` takes off the honour
// spent either way.
void ItemDetail::takeExchanged(const RewardItem& goods) {
    if (goods.piece && !isBookable(game_.tables, *goods.piece)) return;
    toast(tr("兑换成功!获得") + game_.tables.getItemName(goods.itemid) + "*" + toText(goods.count));
    game_.items.addItem(goods);
}

} // namespace ember
