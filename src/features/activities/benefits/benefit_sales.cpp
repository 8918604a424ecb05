/*
 * Reads the state of two diamond sales from server replies and runs the dialogs that show and sell
 * them. A route's from() turns a reply into a struct, and onShow keeps what the later taps need
 * before drawing it. A purchase goes to the server as a number counted from 1; the ledger, the
 * purchase counters and the labels change only in the success callback. Remaining counts are
 * worked out here as cap minus bought and are never drawn below zero.
 */
#include "features/activities/benefits/benefit_sales.h"

#include "contracts/client.h"
#include "contracts/game_parts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "features/activities/benefits/commands.h"
#include "features/activities/charge/charge_dialogs.h"
#include "kit/runs.h"
#include "kit/slots.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/ledger.h"
#include "platform/platform.h"

namespace ember {
namespace {

constexpr std::size_t giftCells = 3;
// The reply carries only the selling price. The original price is drawn as this multiple of it, so
// a good at 50 diamonds is labelled 200 and 50.
constexpr int listPriceFactor = 4;
// Picture files are numbered from here: pack 0 uses gift3.png and pack 1 uses gift4.png.
constexpr int firstPackPicture = 3;
constexpr double introSize = 22;

/// These texts name their one value "{2}".
std::string withSecond(const Lang& tr, std::string_view text, const Value& value) {
    // The value is passed twice so that it also stands in the second position, the one the text
    // refers to.
    return tr(text, value, value);
}

// Layout nodes count from 1 while the arrays count from 0: "pnl_good" at 0 becomes "pnl_good1".
std::string numbered(std::string_view prefix, std::size_t at) {
    return std::string(prefix) + toText(at + 1);
}

} // namespace

namespace route {

Activity8 Activity8::from(const Reply& reply) {
    Activity8 read{.amount = need(reply, 1).integer(), .secondsLeft = need(reply, 6).number()};
    for (const Value& gift : need(reply, 2).items())
        if (read.gifts.size() < giftCells) read.gifts.push_back(RewardItem::from(gift));
    // The bought array always has two elements, so its size can serve as the limit before it is
    // filled below. Goods and bought share an index, so the order of the reply must be kept.
    for (const Value& good : need(reply, 3).items())
        if (read.goods.size() < read.bought.size())
            read.goods.push_back({good["itemid"].integer(), good["count"].whole(), good["ug"].whole()});
    read.bought = {need(reply, 4).integer(), need(reply, 5).integer()};
    return read;
}

Activity15 Activity15::from(const Reply& reply) {
    // A refusal leaves ok at false and carries only the message; the other fields are not looked
    // up in the reply.
    if (!reply.ok()) return {.message = reply.message()};
    const Value& record = need(reply, 1);
    return {.ok = true,
            .secondsLeft = record["time"].number(),
            .firstFree = record["act15first"].integer() == 0,
            .bought = {record["one"].integer(), record["two"].integer()}};
}

} // namespace route

Activity8Dialog::Activity8Dialog(GameParts& game) : Dialog(game.kit, "res/ui/activity8.json"), game_(game) {
    // The offer is built at the tap from the amount last shown: 6 yuan becomes an offer of 60
    // diamonds.
    onClick("btn_charge", [this] {
        game_.client.platform.buyItem(freeAmountOffer(tr, state_.amount));
        close();
    });
    onClick("btn_cancel", [this] { close(); });
    // Both buttons are wired once, whatever number of goods a reply brings; buy() checks the index
    // against the goods present.
    for (std::size_t good = 0; good < caps.size(); ++good)
        onClick(ui.in(numbered("pnl_good", good)).node("btn_buy"), [this, good] { buy(good); });
}

void Activity8Dialog::onShow(const route::Activity8& args) {
    state_ = args;
    ui.label("lbl_time").setText(tr("本轮活动结束倒计时：{1}", timeFormatMin(tr, state_.secondsLeft)));
    ui.button("btn_charge").setTitle("￥" + toText(state_.amount));
    for (std::size_t at = 0; at < giftCells; ++at) {
        const Ui cell = ui.in(numbered("pnl_gift", at));
        // Visibility is set both ways, so a cell hidden for a short list comes back when a later
        // reply fills it.
        cell.root().setVisible(at < state_.gifts.size());
        if (at >= state_.gifts.size()) continue;
        const RewardItem& gift = state_.gifts[at];
        game_.slots.setItemImg(cell.panel("img_item"), gift.itemid, 0, {.showName = false});
        cell.label("lbl_count").setText("X" + toText(gift.count));
        cell.label("lbl_name").setText(game_.tables.getItemName(gift.itemid));
    }
    for (std::size_t at = 0; at < caps.size(); ++at) {
        const Ui cell = ui.in(numbered("pnl_good", at));
        cell.root().setVisible(at < state_.goods.size());
        if (at >= state_.goods.size()) continue;
        const route::Activity8::Good& good = state_.goods[at];
        game_.slots.setItemImg(cell.panel("img_item"), good.itemid, 0, {.showName = false});
        cell.label("lbl_count").setText("X" + toText(good.count));
        cell.label("lbl_name").setText(game_.tables.getItemName(good.itemid));
        cell.label("lbl_original").setText(withSecond(tr, "原价：{2}钻石", good.ug * listPriceFactor));
        cell.label("lbl_price").setText(withSecond(tr, "现价：{2}", good.ug));
        drawLeft(at);
    }
}

// Redraws one counter, so a purchase need not redraw the dialog. With a cap of 5 and 2 bought it
// shows 3; a server count above the cap shows 0.
void Activity8Dialog::drawLeft(std::size_t good) {
    const int left = std::max(caps[good] - state_.bought[good], 0);
    ui.in(numbered("pnl_good", good)).label("lbl_limit").setText(withSecond(tr, "限购{2}次", left));
}

// Checks the cap locally, asks for confirmation and only then sends the request. A full good ends
// in a toast without reaching the server.
void Activity8Dialog::buy(std::size_t good) {
    if (good >= state_.goods.size()) return;
    if (state_.bought[good] >= caps[good]) return toast(tr("达到限购上限"));
    // The offer is copied and its price captured by value, so the amount deducted is the one the
    // player confirmed, even if state_ is replaced before the reply.
    const route::Activity8::Good offer = state_.goods[good];
    const std::string name = game_.tables.getItemName(offer.itemid);
    const auto purchase = [this, good, price = offer.ug] {
        requestAlert<benefits::LimitedPurchase>({static_cast<int>(good) + 1},
                                                [this, good, price](const benefits::LimitedPurchase& bought) {
                                                    game_.ledger.addItemArr({bought.bought});
                                                    game_.ledger.addUserUg(-price);
                                                    ++state_.bought[good];
                                                    drawLeft(good);
                                                });
    };
    alertYesNo({tr("限购物品"), tr("确定消耗{1}钻石购买限购物品{2}", offer.ug, name), purchase});
}

Activity15Dialog::Activity15Dialog(GameParts& game)
    : Dialog(game.kit, "res/ui/activity15.json"), game_(game) {
    // Pictures and prices are constants, so they are drawn once here; onShow and drawPacks handle
    // what changes.
    for (std::size_t pack = 0; pack < prices.size(); ++pack) {
        const Ui cell = ui.in(numbered("pnl_pack", pack));
        cell.image("img_pack")
            .setPicture("res/item/gift" + toText(static_cast<int>(pack) + firstPackPicture) + ".png");
        cell.label("lbl_price").setText(withSecond(tr, "现价:{2}钻石", prices[pack]));
        onClick(cell.node("btn_buy"), [this, pack] { buy(pack); });
    }
    ui.rich("rich_intro")
        .setRuns({rte(tr("活动期间，消耗钻石即可获得角色送出的礼物，"), introSize, color::black),
                  rte(tr("爱的礼物！"), introSize, color::red)});
    onClick("btn_close2", [this] { close(); });
}

void Activity15Dialog::onShow(const route::Activity15& args) {
    // Returning here keeps the free flag and the counts from the last good reply.
    if (!args.ok) return toast(args.message);
    ui.label("lbl_time").setText(tr("本轮活动倒计时：{1}", timeFormatMin(tr, args.secondsLeft)));
    free_ = args.firstFree;
    // Kept as purchases left rather than purchases made: a cap of 30 with 12 bought stores 18.
    for (std::size_t pack = 0; pack < caps.size(); ++pack)
        left_[pack] = std::max(caps[pack] - args.bought[pack], 0);
    drawPacks();
}

void Activity15Dialog::drawPacks() {
    ui.node("img_free").setVisible(free_);
    for (std::size_t pack = 0; pack < caps.size(); ++pack) {
        const Ui cell = ui.in(numbered("pnl_pack", pack));
        cell.button("btn_buy").setTitle(pack == 0 && free_ ? tr("免费") : tr("购买"));
        cell.label("lbl_limit").setText(withSecond(tr, "限购{2}次", std::max(left_[pack], 0)));
    }
}

// The free pack is sent at once, since there is no price to confirm; a paid pack goes through the
// yes/no question first.
void Activity15Dialog::buy(std::size_t pack) {
    // The server refuses a pack that has none left.
    if (pack == 0 && free_) return send(pack, true);
    alertYesNo(
        {tr("购买礼包"), tr("确定消耗{1}钻石购买礼包", prices[pack]), [this, pack] { send(pack, false); }});
}

// The request carries only the pack number. wasFree records what the player was offered at the
// tap, so the callback does not depend on free_, which may have changed by then.
void Activity15Dialog::send(std::size_t pack, bool wasFree) {
    requestAlert<benefits::PackPurchase>({static_cast<int>(pack) + 1},
                                         [this, pack, wasFree](const benefits::PackPurchase& bought) {
                                             if (wasFree) free_ = false;
                                             // A free pack costs nothing; a paid one takes its price off the
                                             // diamonds.
                                             if (!wasFree) game_.ledger.addUserUg(-prices[pack]);
                                             // The free pack uses up one of the first pack's
                                             // purchases too.
                                             --left_[pack];
                                             drawPacks();
                                             game_.ledger.addItemArr({bought.bought});
                                         });
}

} // namespace ember
