/*
 * Tests what the open map does as time passes: its three polls, the regrowth of army orders, and
 * their purchase. The client keeps its own count in thronePower and the sandbox another, so a test
 * that spends orders and then buys some changes both. The tick works only while the map shows,
 * which is why SetUp opens it before any waiting starts.
 */
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "maplines_fixture.h"
#include "model/marches.h"
#include "model/user.h"

namespace ember {
namespace {

TEST(OrderRules, TenOrdersCostMoreAsPurchasesMount) {
    // The argument is the number of purchases already made: the first costs 10 at 0, the fourth 20
    // at 3, and from 19 to 20 the price doubles from 50 to 100.
    const std::pair<int, int> cases[] = {{0, 10}, {2, 10},  {3, 20},  {6, 30},
                                         {9, 30}, {10, 40}, {19, 50}, {20, 100}};
    for (const auto& [made, price] : cases) EXPECT_EQ(orderPrice(made), price) << made;
}

/// The map's tick and its army orders.
class MapTick : public MapLines {
protected:
    void SetUp() override {
        start("late");
        openMap();
    }
    int count(const std::string& command) {
        const Texts all = commands();
        return static_cast<int>(std::ranges::count(all, command));
    }
    Amount& orders() { return game().user.thronePower; }
    // Lowers the client's count alone and has the label redrawn; the sandbox's count needs
    // spendOrders.
    void spend(int count) {
        orders() -= count;
        game().services.get<TerritoryService>().refreshPower();
    }
};

TEST_F(MapTick, CellsComeEvery16SecondsLinesEvery26AndOwnMarchesEvery36) {
    forgetRequests();
    // 73 seconds hold four rounds of 16 (64), two of 26 (52) and two of 36 (72), and end before
    // the next of each.
    wait(73);
    const Texts all = commands();
    EXPECT_EQ(std::ranges::count(all, "getWorldInfo"), 4);
    EXPECT_EQ(std::ranges::count(all, "getAllLine"), 2);
    EXPECT_EQ(std::ranges::count(all, "getMoveLine"), 2);
}

TEST_F(MapTick, NothingRunsWhileAnotherScreenShows) {
    tap("btn_main");
    forgetRequests();
    wait(40);
    for (const char* poll : {"getWorldInfo", "getAllLine", "getMoveLine"})
        EXPECT_THAT(commands(), Not(Contains(poll)));
}

TEST_F(MapTick, ThePollsLeaveAnOpenQuestionStanding) {
    // With a full hundred the button would show a toast and no question.
    orders() = 50;
    tap("btn_vit");
    ASSERT_THAT(alert(), Contains("购买军令"));
    // The polls answer late, long past the two seconds after which a loading alert would show.
    for (const char* poll : {"getWorldInfo", "getAllLine", "getMoveLine"}) wire().delay(poll, 5);
    // The slowest poll goes out by second 36 and is answered 5 seconds later, at 41, so all three
    // have come back by 45.
    wait(45);
    EXPECT_THAT(alert(), Contains("购买军令"));
}

TEST_F(MapTick, AnOrderGrowsBackOnTheTickAfterTheCountdownAndStopsAtAHundred) {
    orders() = 99;
    // At 0 the next tick adds the order, 99 to 100, and sets the countdown to 480; at a full
    // hundred it then stands still.
    mapState().powerBuyTime = 0;
    wait(1);
    EXPECT_EQ(text("lbl_vit"), "100/100");
    EXPECT_EQ(mapState().powerBuyTime, 480);
    wait(3);
    EXPECT_EQ(mapState().powerBuyTime, 480);
}

TEST_F(MapTick, APurchaseAddsTenAboveTheHundredAndSpendingRestartsTheCountdown) {
    tap("btn_vit");
    EXPECT_THAT(toasts(), Contains("当前军令充沛，无法购买"));
    // Spent on a march, as the march dialog does.
    sandbox::spendOrders(server().realm, player(), 5);
    spend(5);
    const Amount diamonds = player().ug;
    tap("btn_vit");
    EXPECT_THAT(alert(), Contains("确定消耗10钻石购买10点军令"));
    tap("btn_yes");
    // 100 - 5 + 10 = 105: the hundred limits regrowth, not purchases.
    EXPECT_EQ(text("lbl_vit"), "105/100");
    EXPECT_EQ(player().ug, diamonds - 10);
    EXPECT_EQ(mapState().powerBuy, 1);
    wait(2);
    EXPECT_EQ(text("lbl_vit"), "105/100") << "nothing grows above a hundred";
    // From 105 to 85 the count drops below the hundred, so regrowth begins again with a full
    // countdown.
    spend(20);
    EXPECT_EQ(text("lbl_vit"), "85/100");
    EXPECT_EQ(mapState().powerBuyTime, 480);
}

TEST_F(MapTick, ARefusedPurchaseChangesNothing) {
    spend(50);
    refuse("buyManorPower", "钻石不足");
    tap("btn_vit");
    tap("btn_yes");
    EXPECT_THAT(toasts(), Contains("钻石不足"));
    EXPECT_EQ(text("lbl_vit"), "50/100");
    EXPECT_EQ(mapState().powerBuy, 0);
}

TEST_F(MapTick, TheSandboxGrowsOrdersBackOnItsClock) {
    auto& realm = server().realm;
    sandbox::spendOrders(realm, player(), 3);
    EXPECT_EQ(sandbox::ordersOf(realm, player()).power, 97);
    // Two full periods return two of the three orders, 97 to 99, and the extra second is already
    // off the next period: 480 - 1 = 479.
    passTime(2 * sandbox::orderSeconds + 1);
    EXPECT_EQ(sandbox::ordersOf(realm, player()).power, 99);
    EXPECT_EQ(sandbox::secondsToNextOrder(realm, player()), 479);
}

} // namespace
} // namespace ember
