/*
 * Runs the points exchange: it draws the goods, buys them and counts down their restocking. A
 * good's restock value is its state: negative means on sale, positive is the time left, and zero
 * means it restocks now. Server answers replace exchange_ whole, while buy() and tick() change it
 * in place between answers. Both draw() and tick() ask for a fresh state at zero, and asked_ and
 * holdsAtZero_ stop that from repeating when the answer is zero again.
 */
#include "features/activities/gifts/points_exchange.h"

#include <algorithm>

#include "features/activities/gifts/commands.h"

#include "contracts/bag.h"
#include "contracts/game_parts.h"
#include "core/scheduler.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "kit/time_format.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {
namespace {

// Two hours, which buy() sets by itself when the last piece is sold; the next state from the
// server replaces it.
constexpr double restockSeconds = 7200;

// Slots count from 0 in the code and from 1 in the layout, so slot 0 of "btn_buy" is "btn_buy1".
std::string named(std::string_view prefix, std::size_t slot) {
    return std::string(prefix) + toText(slot + 1);
}

} // namespace

PointsExchangeDialog::PointsExchangeDialog(GameParts& game)
    : Dialog(game.kit, "res/ui/activity5.json"), game_(game) {
    for (std::size_t slot = 0; slot < route::PointsExchange::slots; ++slot) {
        onClick(named("btn_buy", slot), [this, slot] { buy(slot); });
        onClick(named("img_goods", slot), [this, slot] {
            const auto& goods = exchange_.goods[slot];
            showDialog(route::ItemDetail{
                .itemid = goods.itemid, .source = route::ItemDetail::Source::Exchange, .num = goods.count});
        });
    }
    scheduleNode(root(), 1, [this] { tick(); });
}

void PointsExchangeDialog::onShow(const route::PointsExchange& exchange) {
    exchange_ = exchange;
    // Each opening may ask once more, even if the last one ended with a countdown held at 0.
    asked_ = holdsAtZero_ = false;
    draw();
}

void PointsExchangeDialog::draw() {
    ui.label("lbl_time")
        .setText(tr("活动距离结束剩余时间:{1}", timeFormat(tr, std::max(exchange_.secondsLeft, 0.0))));
    ui.label("lbl_points").setText(tr("我的积分：{1}", exchange_.points));
    for (std::size_t slot = 0; slot < route::PointsExchange::slots; ++slot) drawSlot(slot);

    // A good that restocks now is asked for once a drawing, and no more once the answer says so again.
    const bool restocksNow =
        std::ranges::any_of(exchange_.goods, [](const auto& goods) { return goods.restock == 0; });
    if (!restocksNow) {
        asked_ = false;
    } else if (!holdsAtZero_) {
        // The first drawing with a zero sends a request. If the drawing of its answer finds a zero
        // again, the hold is set here and no third request follows.
        if (asked_) {
            holdsAtZero_ = true;
        } else {
            askAgain();
        }
    }
}

void PointsExchangeDialog::drawSlot(std::size_t slot) {
    const auto& goods = exchange_.goods[slot];
    Image& picture = ui.image(named("img_goods", slot));
    Button& buy = ui.button(named("btn_buy", slot));
    Label& restock = ui.label(named("lbl_restock", slot));
    // Zero counts as still restocking, so such a good cannot be touched or bought.
    const bool onSale = goods.restock < 0;
    picture.setTouchable(onSale);
    buy.setTouchable(onSale);
    ui.node(named("lbl_count", slot)).setVisible(onSale);
    restock.setVisible(!onSale);
    if (onSale) {
        picture.setPicture(game_.tables.itemPicture(goods.itemid));
        ui.label(named("lbl_price", slot)).setText(tr("{1}积分", goods.price));
        ui.label(named("lbl_stock", slot)).setText(tr("库存：{1}", goods.stock));
        ui.label(named("lbl_count", slot)).setText(tr("x{1}", goods.count));
        buy.setPicture("res/ui/button/btn_215.png");
        return;
    }
    picture.setPicture("res/item/86.png");
    ui.label(named("lbl_price", slot)).setText(tr("???积分"));
    ui.label(named("lbl_stock", slot)).setText(tr("库存：???"));
    buy.setPicture("res/ui/button/btn_112_01.png");
    restock.setText(timeFormatNumber(std::max(goods.restock, 0.0)));
}

void PointsExchangeDialog::askAgain() {
    // Set before the answer can arrive, because the draw() that follows it reads the flag to tell
    // a repeated zero from a first one.
    asked_ = true;
    requestAlert<PointsExchangeInfo>({}, [this](const PointsExchangeInfo& state) {
        exchange_ = state.exchange;
        draw();
    });
}

void PointsExchangeDialog::buy(std::size_t slot) {
    requestAlert<gifts::ExchangePurchase>(
        {static_cast<int>(slot) + 1}, [this, slot](const gifts::ExchangePurchase& bought) {
            toast(tr("获得{1}*{2}", game_.tables.getItemName(bought.itemid), bought.count));
            game_.items.addItem(bought.itemid, bought.count);
            auto& goods = exchange_.goods[slot];
            exchange_.points -= goods.price;
            // With a stock of 1 the purchase leaves 0 and starts the countdown, and the drawing
            // below then masks the slot. Points and stock are adjusted here without asking for the
            // state again.
            if (--goods.stock <= 0) goods.restock = restockSeconds;
            draw();
        });
}

// A countdown at 1 shows 0 on this tick and is acted on at the next one. Goods that run out
// together share a single request.
void PointsExchangeDialog::tick() {
    bool restocked = false;
    for (std::size_t slot = 0; slot < route::PointsExchange::slots; ++slot) {
        auto& goods = exchange_.goods[slot];
        if (goods.restock > 0) {
            // The clamp turns a fraction such as 0.4 into exactly 0, which the comparison in the
            // other branch relies on.
            goods.restock = std::max(goods.restock - 1, 0.0);
            ui.label(named("lbl_restock", slot)).setText(timeFormatNumber(goods.restock));
        } else if (goods.restock == 0 && !holdsAtZero_) {
            // Leaving zero keeps later ticks from asking again while the answer is under way. The
            // picture, price and buttons change only with the next draw().
            goods.restock = -1;
            ui.node(named("lbl_restock", slot)).setVisible(false);
            restocked = true;
        }
    }
    if (restocked)
        requestAlert<PointsExchangeInfo>({}, [this](const PointsExchangeInfo& state) {
            exchange_ = state.exchange;
            draw();
        });
    if (exchange_.secondsLeft > 0) {
        exchange_.secondsLeft -= 1;
        ui.label("lbl_time").setText(tr("活动距离结束剩余时间:{1}", timeFormat(tr, exchange_.secondsLeft)));
    }
}

} // namespace ember
