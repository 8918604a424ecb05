/*
 * Exercises the seven-day event in Activity1 and the daily activeness in Activity3, with the chest
 * arithmetic tested on its own in between. Some tests play against the sandbox and move its wall
 * clock to reach the next day; others queue a handmade reply that fixes the day, the amounts and
 * the seconds left. Dialogs are closed and opened again wherever a test needs them to load a new
 * state.
 */
#include "contracts/game_parts.h"
#include "features/activities/events/activeness.h"
#include "model/colors.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

// The looks of a day's tab: locked can't be touched, opened can be looked at, and shown is the one
// on display.
constexpr const char* locked = "res/ui/img_activity/images_01_02.png";
constexpr const char* opened = "res/ui/img_activity/images_01_03.png";
constexpr const char* shown = "res/ui/img_activity/images_01_04.png";
// A key of cfgEquip, used where a reward is a piece of equipment instead of a count.
constexpr int wholePiece = 11003;

/// A state of the seven-day event: every day gives coins, charges `pay` and asks level 10.
std::string sevenDays(int day, int payToday, double seconds, const std::string& halfPrice = "13|2") {
    // Each entry is a "kind|number" string. The first list runs from "1|100" to "1|700", and the
    // second repeats the same offer for all seven days.
    std::string texts, halves;
    for (int at = 0; at < 7; ++at) {
        texts += std::string(at ? "," : "") + "\"1|" + std::to_string(100 * (at + 1)) + "\"";
        halves += std::string(at ? "," : "") + "\"" + halfPrice + "\"";
    }
    // The order is status, day, three reward lists, half-price offers, conditions, today's charge
    // and seconds left. One list serves for the login, charge and level rewards alike.
    return "[1," + std::to_string(day) + ",[" + texts + "],[" + texts + "],[" + texts + "],[" + halves +
           R"(],{"cost":[50,60,70,80,90,100,110],"pay":[100,200,300,400,500,600,700],"lv":[10,10,10,10,10,10,10]},)" +
           R"({"paytoday":)" + std::to_string(payToday) + "}," + std::to_string(seconds) + "]";
}

class SevenDayEvent : public ClientTest {
protected:
    SevenDayEvent() { start("late"); }
};

TEST_F(SevenDayEvent, TheFirstDayOpensItselfAndTheNextAndItsRewardsEnterTheBag) {
    open("Activity1");
    EXPECT_EQ(picture("btn_day1"), shown);
    // The day after the current one can already be viewed; later ones are locked.
    EXPECT_EQ(picture("btn_day2"), opened);
    EXPECT_EQ(picture("btn_day3"), locked);
    EXPECT_FALSE(widget("btn_day3").touchable);
    EXPECT_EQ(text("lbl_pay"), "(0/60)钻石");
    EXPECT_EQ(color("lbl_pay"), color::red);
    EXPECT_EQ(text("lbl_lv"), "(80/10)");
    // One button has two roles: it leads to charging until the day's amount is reached, and claims
    // from then on.
    EXPECT_EQ(text("btn_getpay"), "充值");

    const Amount coins = game().user.ucoin;
    tap("btn_getnew");
    EXPECT_EQ(game().user.ucoin, coins + 20000);
    EXPECT_FALSE(shows("btn_getnew"));
    EXPECT_EQ(text("lbl_new_state"), "已领取");
    tap("btn_getlv");
    EXPECT_EQ(text("lbl_lv_state"), "已领取");

    tap("btn_day2");
    EXPECT_EQ(picture("btn_day2"), shown);
    EXPECT_EQ(picture("btn_day1"), opened);
    EXPECT_EQ(text("lbl_pay"), "(0/100)钻石");
    // Looking ahead shows tomorrow's conditions and price, but offers nothing to take.
    for (const char* state : {"lbl_new_state", "lbl_pay_state", "lbl_lv_state", "lbl_buy_state"})
        EXPECT_EQ(text(state), "未开启") << state;
    for (const char* button : {"btn_getnew", "btn_getpay", "btn_getlv", "btn_getbuy"})
        EXPECT_FALSE(shows(button)) << button;
    EXPECT_EQ(text("lbl_cost"), "100");

    // The sandbox counts the days on which the player comes.
    kit().dialogs.closeDialog("Activity1");
    // The clock moves while the dialog is closed, so the new day comes from the sandbox and not
    // from the client's countdown.
    setWallClock(wallClock() + 24 * 3600);
    open("Activity1");
    EXPECT_EQ(picture("btn_day2"), shown);
    EXPECT_EQ(text("btn_getnew"), "领取");
}

TEST_F(SevenDayEvent, ACharge1ShortOfTheDayLeadsToChargingAndAChargeReachedIsClaimed) {
    open("Activity1");
    tap("btn_getpay");
    EXPECT_FALSE(isOpen("Activity1"));
    EXPECT_TRUE(wasAskedFor("Charge") || isOpen("Charge"));

    // What is charged today counts, as the sandbox learns it from the player's total.
    player().vippay += 60;
    open("Activity1");
    // Exactly the asked amount is enough.
    EXPECT_EQ(text("lbl_pay"), "(60/60)钻石");
    EXPECT_EQ(color("lbl_pay"), color::green);
    EXPECT_EQ(text("btn_getpay"), "领取");
    const Amount diamonds = game().user.ug;
    tap("btn_getpay");
    EXPECT_EQ(game().user.ug, diamonds + 50);
    EXPECT_EQ(text("lbl_pay_state"), "已领取");
}

TEST_F(SevenDayEvent, TheHalfPriceOfferAsksFirstAndCostsItsDiamonds) {
    open("Activity1");
    // Opening sent requests of its own; without this the check after the cancel would find them.
    forgetRequests();
    tap("btn_getbuy");
    EXPECT_THAT(alert(), ElementsAre("半价特惠", "确定消耗50钻石购买大宝石袋*2"));
    tap("取消");
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_TRUE(shows("btn_getbuy"));

    // One is the client's balance and the other the sandbox's; both must fall by the same 50.
    const Amount diamonds = game().user.ug, held = player().ug;
    tap("btn_getbuy");
    tap("确定");
    EXPECT_EQ(game().user.ug, diamonds - 50);
    EXPECT_EQ(player().ug, held - 50);
    EXPECT_FALSE(shows("btn_getbuy"));
    EXPECT_EQ(text("lbl_buy_state"), "已领取");
}

TEST_F(SevenDayEvent, AHalfPricePieceIsOneNamedPiece) {
    // For this kind the number behind the bar is the piece itself, not a count as in "13|2". The
    // label must therefore read x1 and not x11003.
    replyWith("Act1Info", sevenDays(1, 0, 100, "6|" + std::to_string(wholePiece)));
    open("Activity1");
    EXPECT_EQ(text("lbl_count#4"), "x1");
    tap("btn_getbuy");
    // Read from the table, so that the expected text follows the configuration.
    const std::string name = game().tables.cfgEquip[wholePiece]["ename"].text();
    EXPECT_THAT(alert(), ElementsAre("半价特惠", "确定消耗50钻石购买" + name + "*1"));
    tap("取消");
}

TEST_F(SevenDayEvent, TheRollOverMakesTheNextDayCurrentWithNothingChargedYet) {
    // 500 charged covers the 300 of day 3, and two seconds remain. When they run out the client
    // moves to day 4 by itself, sets the charge back to 0 and begins a new 24 hours.
    replyWith("Act1Info", sevenDays(3, 500, 2));
    open("Activity1");
    EXPECT_EQ(text("btn_getpay"), "领取");
    wait(3.5);
    EXPECT_EQ(picture("btn_day4"), shown);
    EXPECT_EQ(picture("btn_day5"), opened);
    EXPECT_EQ(text("lbl_pay"), "(0/400)钻石");
    EXPECT_EQ(text("btn_getpay"), "充值");
    EXPECT_EQ(text("lbl_time"), "24:00:00");

    kit().dialogs.closeDialog("Activity1");
    // After day 7 there is no next day: the tab stays, the clock rests at zero, and an open reward
    // can still be taken.
    replyWith("Act1Info", sevenDays(7, 0, 1));
    open("Activity1");
    wait(3.5);
    EXPECT_EQ(picture("btn_day7"), shown);
    EXPECT_EQ(text("lbl_time"), "00:00:00");
    EXPECT_TRUE(shows("btn_getnew"));
}

TEST_F(SevenDayEvent, ADayOutsideTheSevenShowsTheNearestWithNothingToTake) {
    // Day 9 falls back to the seventh tab and day 0 to the first. Neither is the current day, so
    // all buttons are missing.
    for (const auto& [day, tab] : {std::pair{9, "btn_day7"}, std::pair{0, "btn_day1"}}) {
        replyWith("Act1Info", sevenDays(day, 0, 100));
        open("Activity1");
        EXPECT_EQ(picture(tab), shown) << day;
        for (const char* button : {"btn_getnew", "btn_getpay", "btn_getlv", "btn_getbuy"})
            EXPECT_FALSE(shows(button)) << day;
        EXPECT_EQ(text("lbl_new_state"), "未开启") << day;
        kit().dialogs.closeDialog("Activity1");
    }
}

// The daily activeness

TEST(ActivenessChests, OpenAtTheirThresholdsWithBarsOfTheirSegments) {
    EXPECT_EQ(chestsReached(0), 0);
    // The first of nine chests opens at 30 points, and more points than the last one needs still
    // give 9.
    EXPECT_EQ(chestsReached(30), 1);
    EXPECT_EQ(chestsReached(399), 8);
    EXPECT_EQ(chestsReached(1000), 9);
    EXPECT_DOUBLE_EQ(chestPercent(0, 30), 100);
    // chestPercent counts chests from 0, canOpenChest from 1. The second segment runs from 30 to
    // 60, so 35 points fill 5 of its 30 and none of the third.
    EXPECT_DOUBLE_EQ(chestPercent(1, 35), 5.0 / 30 * 100);
    EXPECT_DOUBLE_EQ(chestPercent(2, 35), 0);
    EXPECT_FALSE(canOpenChest(1, 0, 0));
    EXPECT_TRUE(canOpenChest(1, 1, 0));
    // Nine chests are reached but only one is opened, so the third has to wait for the second.
    EXPECT_FALSE(canOpenChest(3, 9, 1));
    EXPECT_TRUE(canOpenChest(2, 9, 1));
    EXPECT_EQ(chestLook(1, 9, 1), ChestLook::Opened);
    EXPECT_EQ(chestLook(2, 9, 1), ChestLook::Ready);
    EXPECT_EQ(chestLook(2, 1, 1), ChestLook::Closed);
}

class DailyActiveness : public ClientTest {
protected:
    DailyActiveness() { start("late"); }
};

TEST_F(DailyActiveness, ThePlayersOwnActionsEarnPointsAndTheChestsOpenInOrder) {
    open("Activity3");
    EXPECT_EQ(text("lbl_active"), "0");
    EXPECT_FALSE(widget("img_chest#1").touchable);
    kit().dialogs.closeDialog("Activity3");

    // Three quick fights and one shop refresh earn 50 points: enough for the chest at 30, not for
    // the next one at 60.
    for (int fight = 0; fight < 3; ++fight) ask("pvequick", {1});
    ask("resetShopZK");
    open("Activity3");
    EXPECT_EQ(text("lbl_active"), "50");
    EXPECT_EQ(picture("img_chest#1"), "res/ui/images2/img_311.png");
    EXPECT_EQ(picture("img_chest#2"), "res/ui/images2/img_311_1.png");
    EXPECT_FALSE(widget("img_chest#2").touchable);
    // 50 - 30 = 20 points lie in the second segment.
    EXPECT_DOUBLE_EQ(percent("bar_chest#2"), 20.0 / 30 * 100);
    // The task done to its end sinks below those still to do.
    const Texts rows = texts();
    // Gives a text's place in the order shown, so a greater number means further down.
    const auto at = [&rows](const std::string& tip) { return std::ranges::find(rows, tip) - rows.begin(); };
    EXPECT_GT(at("使用快速升级"), at("刷新商店"));
    EXPECT_EQ(text("lbl_progress#1"), "0/5");

    const Amount coins = game().user.ucoin;
    tap("img_chest#1");
    EXPECT_EQ(game().user.ucoin, coins + 10000);
    EXPECT_EQ(picture("img_chest#1"), "res/ui/images2/img_312.png");
    EXPECT_FALSE(widget("img_chest#1").touchable);

    kit().dialogs.closeDialog("Activity3");
    // A new day takes back both the points and the opened chest.
    setWallClock(wallClock() + 24 * 3600);
    open("Activity3");
    EXPECT_EQ(text("lbl_active"), "0");
    EXPECT_EQ(picture("img_chest#1"), "res/ui/images2/img_311_1.png");
}

TEST_F(DailyActiveness, ListsOnlyTheTasksOfTheReplyAndCountsDownToARefreshOnce) {
    // The task "boss" arrives as a string and is listed like a number. It stands first although
    // "pvp" leads the reply, because a finished task sinks.
    replyWith("Act3Info", R"([1,{"active":35,"turn":0,"tsleft":1,"pvp":5,"boss":"1"}])");
    open("Activity3");
    EXPECT_EQ(text("lbl_tip#1"), "扫荡普通BOSS");
    EXPECT_EQ(text("lbl_tip#2"), "在竞技场进行挑战");
    EXPECT_FALSE(shows("lbl_tip#3"));
    EXPECT_EQ(text("lbl_progress#2"), "5/5");
    EXPECT_EQ(text("lbl_every#2"), "+5");
    EXPECT_TRUE(shows("img_done#1"));
    EXPECT_EQ(text("btn_go#1"), "前往");
    EXPECT_FALSE(shows("btn_go#2"));
    EXPECT_EQ(text("lbl_refresh"), "00:00:01后刷新");
    // The wait outlasts the one second left. The label then asks the player to come back in, and
    // the dialog doesn't reload itself.
    wait(3.5);
    EXPECT_EQ(text("lbl_refresh"), "请重进界面刷新");
}

TEST_F(DailyActiveness, ATaskLeadsToItsFeatureAndClosesOnceTheWayIsClear) {
    replyWith("Act3Info", R"([1,{"active":0,"turn":0,"tsleft":100,"shop":0}])");
    open("Activity3");
    // Only the first request is refused, so the dialog survives the first tap and closes on the
    // second.
    refuse("getShopZK", "商城维护中");
    tap("btn_go#1");
    EXPECT_TRUE(isOpen("Activity3"));
    EXPECT_THAT(toasts(), Contains("商城维护中"));
    tap("btn_go#1");
    EXPECT_EQ(screen(), "shopUI");
    EXPECT_FALSE(isOpen("Activity3"));
}

} // namespace
} // namespace ember
