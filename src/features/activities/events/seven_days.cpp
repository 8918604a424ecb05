/*
 * Draws the seven-day event and claims its four kinds of reward. The reply is parsed once into
 * event_; the shown day, normally the current one or the next, picks what is drawn, while claims
 * concern the current day. draw() runs its parts in a fixed order, since drawProgress sets the two
 * flags that drawClaims and the taps read. A claim marks the kept state and redraws without
 * loading it again. A timer counts the day down and moves the event on to the next day locally.
 */
#include "features/activities/events/seven_days.h"

#include <algorithm>

#include "features/activities/events/commands.h"

#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "core/scheduler.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "kit/animation.h"
#include "kit/runs.h"
#include "kit/time_format.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr double dayLength = 86400;
// The number of cells drawn for each kind, named from 1, as img_new1 to img_new3; rewards beyond
// them are not drawn.
constexpr std::size_t welcomeCells = 3, chargeCells = 2, levelCells = 2, halfPriceCells = 1;

std::string tabName(int day) {
    return "btn_day" + toText(day);
}

// Kinds count from 1, as the command sends them, while Day::taken counts from 0. The order of the
// flags set in route::SevenDayEvent::from must match.
std::size_t kindIndex(SevenDays::Kind kind) {
    return static_cast<std::size_t>(kind) - 1;
}

} // namespace

route::SevenDayEvent route::SevenDayEvent::from(const Reply& reply) {
    SevenDayEvent event{.nowDay = need(reply, 1).integer()};
    const Value& rules = need(reply, 6);
    const Value& flags = need(reply, 7);
    const Value& welcome = need(reply, 2);
    const Value& charge = need(reply, 3);
    const Value& level = need(reply, 4);
    const Value& halfPrice = need(reply, 5);
    for (std::size_t at = 0; at < event.days.size(); ++at) {
        Day& day = event.days[at];
        day.welcome = RewardItem::parse(welcome[at].text());
        day.charge = RewardItem::parse(charge[at].text());
        day.level = RewardItem::parse(level[at].text());
        day.halfPrice = RewardItem::parse(halfPrice[at].text());
        day.cost = rules["cost"][at].whole();
        day.pay = rules["pay"][at].whole();
        day.lv = rules["lv"][at].integer();
        // The lists are read from 0 but the flags are named from 1, so the first day has `new1`,
        // `pay1`, `uplv1` and `buy1`.
        const std::string number = toText(at + 1);
        day.taken = {flags["new" + number].integer() != 0, flags["pay" + number].integer() != 0,
                     flags["uplv" + number].integer() != 0, flags["buy" + number].integer() != 0};
    }
    event.payToday = flags["paytoday"].whole();
    event.secondsLeft = need(reply, 8).number();
    return event;
}

DayTab dayTab(int tab, int shownDay, int nowDay) {
    if (tab == shownDay) return DayTab::Shown;
    // With day 3 current and shown, tab 4 is Open and the others, the past days among them, are
    // Locked.
    if (tab == nowDay || tab == nowDay + 1) return DayTab::Open;
    return DayTab::Locked;
}

SevenDays::SevenDays(GameParts& game) : Dialog(game.kit, "res/ui/activity.json"), game_(game) {
    for (int day = 1; day <= route::SevenDayEvent::dayCount; ++day)
        onClick(tabName(day), [this, day] {
            // Set once in the constructor, the handler tests the day at the moment of the tap, so
            // it keeps up with a change of day in tick().
            if (day == event_.nowDay || day == event_.nowDay + 1) changeDayInfo(day);
        });
    onClick("btn_getnew", [this] { claim(Kind::Welcome); });
    onClick("btn_getpay", [this] { tapCharge(); });
    onClick("btn_getlv", [this] {
        if (levelReached_) claim(Kind::Level);
    });
    onClick("btn_getbuy", [this] { askHalfPrice(); });
    scheduleNode(root(), 1, [this] { tick(); });
}

void SevenDays::onShow(const route::SevenDayEvent& event) {
    event_ = event;
    // The draw methods index the days with shownDay_ - 1, so it has to stay within the event even
    // when nowDay does not: a nowDay of 0 shows day 1, with its rewards marked as not yet open.
    shownDay_ = std::clamp(event_.nowDay, 1, route::SevenDayEvent::dayCount);
    draw();
}

void SevenDays::changeDayInfo(int day) {
    shownDay_ = day;
    draw();
}

// The day that claims apply to, which need not be the one shown. It is null when the event's day
// lies outside the range, so test it before use.
SevenDays::Day* SevenDays::currentDay() {
    if (event_.nowDay < 1 || event_.nowDay > route::SevenDayEvent::dayCount) return nullptr;
    return &event_.days[static_cast<std::size_t>(event_.nowDay - 1)];
}

void SevenDays::draw() {
    ui.label("lbl_time").setText(timeFormatNumber(std::max(event_.secondsLeft, 0.0)));
    drawTabs();
    drawProgress();
    drawClaims();
    drawCells();
}

void SevenDays::drawTabs() {
    for (int day = 1; day <= route::SevenDayEvent::dayCount; ++day) {
        Button& tab = ui.button(tabName(day));
        const DayTab look = dayTab(day, shownDay_, event_.nowDay);
        tab.setPicture(look == DayTab::Shown  ? "res/ui/img_activity/images_01_04.png"
                       : look == DayTab::Open ? "res/ui/img_activity/images_01_03.png"
                                              : "res/ui/img_activity/images_01_02.png");
        tab.setTouchable(look != DayTab::Locked);
    }
}

void SevenDays::drawProgress() {
    const Day& day = event_.days[static_cast<std::size_t>(shownDay_ - 1)];
    Label& charge = ui.label("lbl_pay");
    // The two flags are set for the current day alone. With another day shown they keep their old
    // values, which drawClaims does not read then, and tapCharge returns before reading them.
    if (shownDay_ == event_.nowDay) {
        chargeReached_ = event_.payToday >= day.pay;
        levelReached_ = game_.user.ulv >= day.lv;
        charge.setText("(" + toText(event_.payToday) + "/" + toText(day.pay) + ")" + tr("钻石"));
        charge.setColor(chargeReached_ ? color::green : color::red);
    } else {
        charge.setText("(0/" + toText(day.pay) + ")" + tr("钻石"));
        charge.setColor(color::red);
    }
    Label& level = ui.label("lbl_lv");
    level.setText("(" + toText(game_.user.ulv) + "/" + toText(day.lv) + ")");
    level.setColor(game_.user.ulv >= day.lv ? color::green : color::red);
}

void SevenDays::drawClaims() {
    const Day& day = event_.days[static_cast<std::size_t>(shownDay_ - 1)];
    const bool isCurrent = shownDay_ == event_.nowDay;
    // Shows either the button or the state label in its place; the text is what the label says
    // when the button is hidden.
    const auto show = [this](const char* button, const char* state, bool withButton,
                             const std::string& text) {
        ui.node(button).setVisible(withButton);
        Label& label = ui.label(state);
        label.setVisible(!withButton);
        label.setText(text);
    };
    if (!isCurrent) {
        for (const auto& [button, state] :
             {std::pair{"btn_getnew", "lbl_new_state"}, std::pair{"btn_getpay", "lbl_pay_state"},
              std::pair{"btn_getlv", "lbl_lv_state"}, std::pair{"btn_getbuy", "lbl_buy_state"}})
            show(button, state, false, tr("未开启"));
        return;
    }
    show("btn_getnew", "lbl_new_state", !day.taken[kindIndex(Kind::Welcome)], tr("已领取"));

    const bool chargeTaken = day.taken[kindIndex(Kind::Charge)];
    // Three cases: charge not reached, the button leads to the charge screen; reached but not
    // taken, it claims; reached and taken, the label replaces it.
    show("btn_getpay", "lbl_pay_state", !chargeReached_ || !chargeTaken, tr("已领取"));
    Button& charge = ui.button("btn_getpay");
    charge.setPicture(chargeReached_ ? "res/ui/button/btn_184.png" : "res/ui/button/btn_151.png");
    charge.setTitle(chargeReached_ ? tr("领取") : tr("充值"));

    const bool levelTaken = day.taken[kindIndex(Kind::Level)];
    show("btn_getlv", "lbl_lv_state", levelReached_ && !levelTaken,
         levelReached_ ? tr("已领取") : tr("未达成"));
    ui.button("btn_getlv").setPicture("res/ui/button/btn_184.png");

    show("btn_getbuy", "lbl_buy_state", !day.taken[kindIndex(Kind::HalfPrice)], tr("已领取"));
}

void SevenDays::drawCells() {
    const Day& day = event_.days[static_cast<std::size_t>(shownDay_ - 1)];
    const auto fill = [this](std::string_view prefix, const std::vector<RewardItem>& rewards,
                             std::size_t cells) {
        // Runs over the cells, not the rewards, so that a cell without a reward is hidden instead
        // of keeping the picture of the day shown before.
        for (std::size_t at = 0; at < cells; ++at)
            drawCell(std::string(prefix) + toText(at + 1), at < rewards.size() ? &rewards[at] : nullptr);
    };
    fill("img_new", day.welcome, welcomeCells);
    fill("img_pay", day.charge, chargeCells);
    fill("img_lv", day.level, levelCells);
    fill("img_buy", day.halfPrice, halfPriceCells);
    ui.label("lbl_cost").setText(toText(day.cost));
}

void SevenDays::drawCell(std::string_view name, const RewardItem* reward) {
    Image& cell = ui.image(name);
    const Ui inside(cell);
    Node& glow = inside.node("pnl_glow");
    // Cells are reused from day to day, so an old glow must go first or the animations would pile
    // up.
    glow.removeAllChildren();
    // For equipment the count is the key of a row in cfgEquip, not a quantity, which is why such a
    // cell says x1 below.
    const Value* piece = reward && reward->itemid == item::equipment
                             ? game_.tables.cfgEquip.lookup(ServerKey(reward->count))
                             : nullptr;
    // A piece without its row is left out.
    cell.setVisible(reward && (reward->itemid != item::equipment || piece));
    if (!cell.isVisible()) return;
    if (!piece) {
        cell.setPicture("res/ui/images/img_42.png");
        inside.image("item").setPicture(game_.tables.itemPicture(reward->itemid));
        inside.label("lbl_count").setText("x" + toText(reward->count));
        return;
    }
    cell.setPicture("res/ui/images/img_40.png");
    inside.image("item").setPicture("res/equip/" + (*piece)["picindex"].text() + ".png");
    inside.label("lbl_count").setText("x1");
    addAnimation(glow, {"res/effects/main-equip.plist", "_%03d.png"}).setScale(0.9);
}

void SevenDays::tapCharge() {
    if (shownDay_ != event_.nowDay) return;
    if (chargeReached_) return claim(Kind::Charge);
    close();
    showDialog(route::Charge{});
}

void SevenDays::askHalfPrice() {
    const Day* day = currentDay();
    if (!day || day->taken[kindIndex(Kind::HalfPrice)] || day->halfPrice.empty()) return;
    const RewardItem& offer = day->halfPrice.front();
    std::string what;
    if (offer.itemid == item::equipment) {
        // For a piece the count is its template: it is one piece, named by its own row.
        const Value* piece = game_.tables.cfgEquip.lookup(ServerKey(offer.count));
        if (!piece) return;
        what = (*piece)["ename"].text() + "*1";
    } else {
        what = game_.tables.getItemName(offer.itemid) + "*" + toText(offer.count);
    }
    alertYesNo({.title = tr("半价特惠"),
                .message = rte(tr("确定消耗{1}钻石购买{2}", day->cost, what), 25, color::white),
                .onYes = [this] { claim(Kind::HalfPrice); },
                .onClose = [] {}});
}

void SevenDays::claim(Kind kind) {
    requestAlert<events::SevenDayAward>({static_cast<int>(kind)},
                                        [this, kind](const events::SevenDayAward& award) {
                                            game_.ledger.addItemArr(award.rewards);
                                            if (Day* day = currentDay()) {
                                                day->taken[kindIndex(kind)] = true;
                                                // The other kinds deduct nothing; here the cost that
                                                // the question named is taken off through the
                                                // ledger.
                                                if (kind == Kind::HalfPrice)
                                                    game_.ledger.addUserUg(-day->cost);
                                            }
                                            // Neither the progress nor the cells depend on what is
                                            // taken, so redrawing the claims is enough.
                                            drawClaims();
                                        });
}

void SevenDays::tick() {
    if (event_.secondsLeft > 0) {
        event_.secondsLeft -= 1;
        ui.label("lbl_time").setText(timeFormatNumber(std::max(event_.secondsLeft, 0.0)));
        return;
    }
    if (event_.secondsLeft < 0) return;
    // On the last day this stops the countdown for good; on an earlier day the value is replaced
    // by a full day below.
    event_.secondsLeft = -1;
    if (event_.nowDay > route::SevenDayEvent::dayCount - 1) return;
    // The new day is drawn from the opening reply, but nothing of it is charged yet.
    ++event_.nowDay;
    event_.payToday = 0;
    // A player looking ahead stays where they are: going from day 3 to 4, a shown day 3 becomes 4
    // and a shown 4 remains.
    shownDay_ = std::clamp(std::max(shownDay_, event_.nowDay), 1, route::SevenDayEvent::dayCount);
    event_.secondsLeft = dayLength;
    draw();
}

} // namespace ember
