/*
 * Runs the shop screen from one list of goods, which load replaces and draw turns into rows. A
 * purchase goes out through buy with the goods' number, and the reply takes one of two ways:
 * takeSoldOut books the piece, takeRestocked also puts new goods into the cell. Code that changes
 * goods_ has to call draw afterwards, as the buttons are bound to goods and positions at that
 * time. The refresh count and the rate's points come with the stock and set the next price and the
 * percentage shown.
 */
#include "features/activities/shop_screen.h"

#include "features/activities/commands.h"

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "engine/scene/action.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "kit/slots.h"
#include "kit/sounds.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr double rateSeconds = 0.3;

// An ejob of 0, which fillCell starts from, also gets the default picture.
const char* jobBadge(int ejob) {
    switch (ejob) {
    case 1: return "res/ui/images/img_08.png";
    case 2: return "res/ui/images/img_07.png";
    default: return "res/ui/images/img_09.png";
    }
}

// A rate without a picture of its own gives null, on which fillCell hides the badge.
const char* discountBadge(int rate) {
    switch (rate) {
    case 8: return "res/ui/images/img_208.png";
    case 5: return "res/ui/images/img_209.png";
    case 2: return "res/ui/images/img_210_3.png";
    default: return nullptr;
    }
}

} // namespace

// The price belongs to the refresh about to be made. With 2 made, the third is still free; with 3
// the fourth costs 50; with 10 the eleventh costs 100.
Amount shopRefreshPrice(int refreshes) {
    const int number = refreshes + 1;
    if (number <= 3) return 0;
    return number <= 10 ? 50 : 100;
}

// Multiplying before dividing keeps the percentage: 259 gives 25900 / 1000 = 25, where dividing
// first would give 0. 1200 is held at 100, and negative values at 0.
int shopRatePercent(Amount n) {
    constexpr Amount whole = 1000;
    return static_cast<int>(std::clamp<Amount>(n * 100 / whole, 0, 100));
}

ShopScreen::ShopScreen(GameParts& game)
    : Screen(game.kit, "res/ui/shop.json"), ShopParent(lifetime), game_(game) {
    ui.list("lv_goods").setModel(kit.engine.layouts.load("res/ui/shop_item.json"));
    onClick("btn_buyall", [this] { buyAll(); });
    onClick("btn_refresh", [this] { askRefresh(); });
    // The dialog gets a callback that shows the figures at the top anew, passed together with this
    // screen's lifetime.
    onClick("btn_coin", [this] { showDialog(route::ShopBuyCoin{{lifetime, [this] { showHeader(); }}}); });
}

// Empty while another screen is current, and also when the last draw had no goods.
Weak<Node> ShopScreen::firstGoodButton() const {
    return isCurrent() ? firstGoodButton_ : Weak<Node>{};
}

void ShopScreen::onShow(const route::ShopUI& args) {
    showHeader();
    game_.services.get<ShellService>().setMainHeaderVisible(true);
    load(args.stock);
}

// The old list is dropped before the stock is checked, so a refused stock leaves an empty shop
// with its message. In that case reset_ and n_ keep their former values.
void ShopScreen::load(const ShopStock& stock) {
    goods_.clear();
    buys_.clear();
    if (!stock.ok()) {
        // The cells of the last list must not stay with live buttons.
        draw();
        return toast(stock.message);
    }
    // Refreshes made so far, the number from which askRefresh works out the price.
    reset_ = stock.reset;
    n_ = stock.n;
    ui.label("lbl_rate").setText(toText(shopRatePercent(n_)) + "%");
    goods_ = stock.goods;
    draw();
    if (stock.notice) toast(*stock.notice, color::red);
}

void ShopScreen::showHeader() {
    // The game's header is the one in view over the shop; the shop's own figures serve its cards.
    game_.services.get<ShellService>().refreshHeader();
    const User& user = game_.user;
    ui.label("lbm_coin").setText(toText(user.ucoin));
    ui.label("lbm_ug").setText(toText(user.ug));
    ui.label("lbm_lv").setText(tr("等级：{1}级", user.ulv));
    ui.label("bmf_vip").setText("V" + toText(user.vip));
}

// Builds the rows anew from goods_. The first button is forgotten before that, so an empty list
// leaves none to point at.
void ShopScreen::draw() {
    firstGoodButton_.reset();
    ListView& list = ui.list("lv_goods");
    list.clear();
    for (std::size_t index = 0; index < goods_.size(); ++index) fillCell(list.addRow(), index);
    ui.node("lbl_empty").setVisible(goods_.empty());
}

// Fills one row for either kind of goods: a piece of equipment, or an item, which has no piece and
// shows no job badge.
void ShopScreen::fillCell(Node& cell, std::size_t index) {
    const ShopGoods& goods = goods_[index];
    Ui parts(cell);
    Panel& slot = parts.panel("item_img");
    Label& name = parts.label("lbl_name");
    int ejob = 0;
    if (goods.piece) {
        // A piece that the table does not know still gets its picture and star colour, under a
        // name that says it is wrong.
        if (const Value* row = game_.tables.cfgEquip.find(goods.ceid)) {
            ejob = (*row)["ejob"].integer();
            name.setText((*row)["ename"].text());
        } else {
            name.setText(tr("错误装备"));
        }
        game_.slots.setEquipImg(slot, goods.piece, {.mode = SlotMode::Shop});
        name.setColor(starToColor(goods.piece->star));
    } else {
        // Goods that are items have their row in the item table.
        game_.slots.setItemImg(slot, static_cast<int>(goods.ceid.number()), goods.num, {.showName = false});
        name.setText(game_.tables.getItemName(goods.ceid));
        name.setColor(color::white);
    }
    parts.image("img_job").setPicture(jobBadge(ejob));
    parts.image("img_job").setVisible(goods.piece != nullptr);
    parts.label("lbl_price").setText(toText(goods.price));
    const char* badge = discountBadge(goods.rate);
    parts.image("img_rate").setVisible(badge != nullptr);
    if (badge) parts.image("img_rate").setPicture(badge);
    parts.image("img_vip").setVisible(goods.senior);
    parts.panel("pnl_cell")
        .setPicture(goods.senior ? "res/ui/images/img_207.png" : "res/ui/images/img_206.png");

    Node& button = parts.node("btn_buy");
    // Only the first row's button is kept, for firstGoodButton.
    if (index == 0) firstGoodButton_ = weakOf(button);
    // The number of the goods is taken now and the position goes along with it: the request needs
    // the first, and a restocking reply needs the second.
    onClick(
        button, [this, goodsId = goods.eid, index] { buy(goodsId, index); }, sound::none);
    onClick(slot, [this, index] { openCard(index); });
}

// The slot's handler holds a position, not the goods, and so opens what stands there at the moment
// of the press. The check covers a list that has become shorter.
void ShopScreen::openCard(std::size_t index) {
    if (index >= goods_.size()) return;
    const ShopGoods& goods = goods_[index];
    const int place = static_cast<int>(index);
    if (goods.piece) {
        // The card names the goods by the piece's `eid`.
        return showDialog(route::EquipDetail{.piece = goods.piece, .goods = ShopPlace{handle(), place}});
    }
    showDialog(route::ItemDetail{.itemid = static_cast<int>(goods.ceid.number()),
                                 .source = route::ItemDetail::Source::Shop,
                                 .num = goods.num,
                                 .parent = handle(),
                                 .goodsId = goods.eid,
                                 .goodsIndex = place});
}

// Only the number goes to the server. The position stays in the handler, so that the reply can
// find its cell whatever other replies came first.
void ShopScreen::buy(Amount goodsId, std::size_t index) {
    requestAlert<BuyShopGoods>({goodsId}, [this, goodsId, index](const BuyShopGoods& purchase) {
        purchase.restocked ? takeRestocked(index, purchase) : takeSoldOut(goodsId, purchase);
    });
}

// Handles a purchase after which the cell gets no new goods.
void ShopScreen::takeSoldOut(Amount goodsId, const BuyShopGoods& purchase) {
    // A piece that the tables do not know is left out of the bag.
    const Value* row = game_.tables.cfgEquip.lookup(purchase.piece->ceid);
    if (!row) return;
    toast(tr("购买{1}成功", (*row)["ename"].text()));
    game_.items.addEquipToBag(purchase.piece, true);
    addBuy(goodsId);
    draw();
    // No price is booked in the ledger on this path. The reply's uinfo goes to the shell first,
    // and the header is shown after it.
    game_.services.get<ShellService>().onLoadUinfo(purchase.uinfo);
    showHeader();
}

// Handles a purchase whose cell is filled again: announces and books the goods, puts the next ones
// in their place, then takes the price from the coins or the diamonds.
void ShopScreen::takeRestocked(std::size_t index, const BuyShopGoods& purchase) {
    const RewardItem& bought = purchase.bought;
    if (bought.piece) {
        const Value* row = game_.tables.cfgEquip.lookup(bought.piece->ceid);
        if (!row) return;
        toast(tr("购买{1}成功", (*row)["ename"].text()));
        kit.sounds.playEffect("newequip");
    } else {
        toast(tr("购买{1}个{2}成功", bought.count, game_.tables.getItemName(bought.itemid)));
        kit.sounds.playEffect("main");
    }
    game_.items.addItem(bought);
    // A reply to one of several purchases may come after the list was replaced.
    replaceGoods(static_cast<int>(index), purchase.nextGoods);
    draw();
    Ledger& ledger = game_.ledger;
    if (purchase.paidInCoins) {
        // The ledger adds what it is given, so the price goes in as a negative amount.
        ledger.addUserCoin(-purchase.price);
        toast(tr("金币-{1}", purchase.price));
    } else {
        ledger.addUserUg(-purchase.price, SpendReason::Purchase);
        toast(tr("钻石-{1}", purchase.price));
    }
    // replaceGoods showed the header before the price was booked, so it is shown once more.
    after(0, [this] { showHeader(); });
    // The rate grows by the price paid, whichever currency it was.
    raiseRate(purchase.price);
}

// Returns how many purchases have been noted since the last load, this one included.
int ShopScreen::addBuy(Amount goodsId) {
    buys_.push_back(goodsId);
    return static_cast<int>(buys_.size());
}

// Positions outside the list are ignored: of 6 goods, 5 is the last that counts, and a negative
// one is refused before the cast to an unsigned type. The rows are not drawn here; the caller does
// that.
void ShopScreen::replaceGoods(int index, const ShopGoods& goods) {
    if (index < 0 || static_cast<std::size_t>(index) >= goods_.size()) return;
    goods_[static_cast<std::size_t>(index)] = goods;
    showHeader();
}

// The sum is carried on locally until the next accepted stock brings its own.
void ShopScreen::raiseRate(Amount by) {
    n_ += by;
    showNewRate();
}

void ShopScreen::showNewRate() {
    Label& rate = ui.label("lbl_rate");
    const std::string text = toText(shopRatePercent(n_)) + "%";
    // Without this an earlier run could still put its older text on the label after the new one.
    rate.stopActions();
    rate.run(act::sequence({act::scaleTo(rateSeconds, Vec2(1, 0)),
                            act::call([&rate, text] { rate.setText(text); }),
                            act::scaleTo(rateSeconds, 1, ease::backOut)}));
}

// The goods are read when the player agrees, not when the question is put.
void ShopScreen::buyAll() {
    alertYesNo({tr("全部购买"), tr("是否购买全部商品?"), [this] {
                    // Every purchase goes at once; each reply finds its cell by the number sent with it.
                    for (std::size_t index = 0; index < goods_.size(); ++index) buy(goods_[index].eid, index);
                }});
}

// Only a refresh with a price is put to the player: with reset_ at 2 it starts at once, with 3 it
// asks about 50 diamonds.
void ShopScreen::askRefresh() {
    const Amount price = shopRefreshPrice(reset_);
    if (price <= 0) return refresh();
    alertYesNo({tr("刷新商店"), tr("刷新商店需要{1}钻石,是否继续?", price), [this] { refresh(); }});
}

void ShopScreen::refresh() {
    // Only a result of 0 shows its message here; other results pass without a toast from this
    // handler.
    const auto onRefused = [this](const Reply& reply) {
        if (reply.result() == 0) toast(reply.message());
    };
    requestAlert<activities::ShopRefresh>(
        {},
        [this](const activities::ShopRefresh& refreshed) {
            // The new stock's count already includes this refresh, hence the step back by one in
            // the price below: a count of 4 charges shopRefreshPrice(3), which is 50.
            load(refreshed.stock);
            // The price follows the count that the server now holds, as the question's did before it.
            game_.ledger.addUserUg(-shopRefreshPrice(refreshed.stock.reset - 1), SpendReason::Restock);
            after(0, [this] { showHeader(); });
        },
        onRefused);
}

} // namespace ember
