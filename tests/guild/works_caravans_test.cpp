/*
 * Plays the guild's caravan dialogs through the client harness: a run with its countdown and
 * rewards, the log of raids, and interceptions with their purchase. Where exact figures matter, a
 * scripted reply answers in place of the sandbox; elsewhere the sandbox plays the run and the
 * tests move its clock with passTime. The dialogs ask for their data when they open, so a test
 * queues its reply before opening, and closes and opens again to see later state.
 */
#include "contracts/game_parts.h"
#include "features/guild/works/rules.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

// Builds a getCarInfo reply. ts goes out in quotes and startts as a bare number, so the reading
// has to take a number in either form. The defaults describe a run under way with no reward
// collected and a bonus of 500, which is 5 %.
std::string caravan(int x, int ts, int startts, int cared = 0, int expadd = 500, int iscar = 1) {
    return R"([1,{"x":)" + std::to_string(x) + R"(,"ts":")" + std::to_string(ts) + R"(","startts":)" +
           std::to_string(startts) + R"(,"iscar":)" + std::to_string(iscar) + R"(,"cared":)" +
           std::to_string(cared) + R"(,"coin":1500.4,"count":10,"clubexp":10,"expadd":)" +
           std::to_string(expadd) + R"(,"carlv":2,"carexp":30,"maxexp":100,"carlimit":4}])";
}

class GuildCaravans : public ClientTest {
protected:
    GuildCaravans() { start("late"); }
};

TEST_F(GuildCaravans, ARunningTripCountsDownFromItsStartAndShowsTheRewardOfATrip) {
    // Fixes the level that the reward below rests on: at 30, a bonus of 6 % turns 60000 coins into
    // 63600.
    game().user.ulv = 30;
    replyWith("getCarInfo", caravan(2, 16000, 1000, 0, 500));
    open("ClubEscort");
    EXPECT_EQ(text("lbl_status"), "您正在护送第3趟商队");
    // Three trips of 7200 seconds end at 21600; less the 16000 of ts, this leaves 5600 seconds, or
    // 01:33:20.
    EXPECT_EQ(text("lbl_countdown"), "剩余时间：01:33:20");
    EXPECT_EQ(text("lbl_end_title"), "第1趟商队护送收益可领取:");
    EXPECT_EQ(text("lbl_carlv"), "Lv.2[护送商队收益+5%]");
    EXPECT_EQ(text("lbl_places"), "26/30");
    EXPECT_EQ(text("btn_run"), "护送商队记录");
    wait(2.05);
    EXPECT_EQ(text("lbl_countdown"), "剩余时间：01:33:19");

    // A bonus of 6 % makes 10 × 1.06, which shows as 10.6.
    kit().dialogs.closeDialog("ClubEscort");
    replyWith("getCarInfo", caravan(0, 7201, 0, 0, 600, 0));
    open("ClubEscort");
    EXPECT_EQ(text("lbl_reward"), "63600金币，10.6声望，10.6公会经验");
    EXPECT_EQ(works::tripReward(500, 30).reputation, 10.5);
}

TEST_F(GuildCaravans, PastZeroOnlyOneRequestForTheRunIsOnItsWay) {
    // With x at 0 the first trip ends at 7200, so a ts of 7201 is already a second past it.
    replyWith("getCarInfo", caravan(0, 7201, 1000));
    open("ClubEscort");
    forgetRequests();
    // The delay outlasts the first wait of 3.5 seconds, so the countdown ticks on past zero with
    // an answer still out. The second wait, up to 6.5, takes that answer in.
    wire().delay("getCarInfo", 4);
    wait(3.5);
    EXPECT_THAT(sent("getCarInfo"), testing::SizeIs(1));
    // The sandbox's answer: no run yet, and so no more requests.
    wait(3);
    EXPECT_THAT(sent("getCarInfo"), testing::SizeIs(1));
    EXPECT_EQ(text("btn_run"), "开始护送商队");
}

TEST_F(GuildCaravans, ARunStartsTripsPassAndRewardsAreCollectedIntoTheBag) {
    open("ClubEscort");
    EXPECT_EQ(text("btn_run"), "开始护送商队");
    EXPECT_TRUE(shows("pnl_ing"));
    tap("btn_run");
    EXPECT_EQ(text("lbl_status"), "您正在护送第1趟商队");
    EXPECT_EQ(text("lbl_end_reward"), "暂无奖励");

    // The 5 extra seconds carry the clock clear of the second trip's end and into the third.
    passTime(2 * works::tripSeconds + 5);
    kit().dialogs.closeDialog("ClubEscort");
    open("ClubEscort");
    EXPECT_EQ(text("lbl_status"), "您正在护送第3趟商队");
    EXPECT_EQ(text("lbl_end_title"), "第1趟商队护送收益可领取:");
    const Amount coins = game().user.ucoin;
    tap("btn_getCarGift");
    EXPECT_GT(game().user.ucoin, coins);
    EXPECT_THAT(toasts(), Contains(HasSubstr("获得")));
    EXPECT_EQ(text("lbl_end_title"), "第2趟商队护送收益可领取:");

    // The computer players intercepted both trips; their raids are in the log, with replays.
    forgetRequests();
    // While a run is under way, the button that started it opens the log instead.
    tap("btn_run");
    EXPECT_TRUE(isOpen("ClubAttackHistory"));
    EXPECT_THAT(text("rich_history#1"), HasSubstr("想拦截您护送的商队"));
    tap("btn_replay#1");
    EXPECT_THAT(sent("robcarReplay"), testing::SizeIs(1));
    // The log steps aside while the replay plays.
    EXPECT_FALSE(shows("btn_replay"));
}

TEST_F(GuildCaravans, TheLogKeepsTheRaidsOfEarlierRunsUnderThoseOfTheNewOne) {
    // The ready-made account's caravans were raided before it first played.
    open("ClubAttackHistory");
    const std::string newest = text("rich_history#1");
    EXPECT_THAT(newest, testing::MatchesRegex(
                            ".+于[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9],想拦截您护送的商队,.+!"));
    kit().dialogs.closeDialog("ClubAttackHistory");
    open("ClubEscort");
    tap("btn_run");
    // One trip brings one new raid, which pushes the former newest entry from row 1 to row 2.
    passTime(works::tripSeconds + 5);
    open("ClubAttackHistory");
    EXPECT_EQ(text("rich_history#2"), newest);
}

TEST_F(GuildCaravans, AnInterceptionFightsTheTarget) {
    open("ClubAttack");
    EXPECT_EQ(text("lbl_num"), "今日剩余商队拦截次数:3");
    forgetRequests();
    tap("btn_attack#1");
    EXPECT_THAT(sent("robcar"), testing::SizeIs(1));
    // The list steps aside while the fight plays.
    EXPECT_FALSE(shows("lbl_num"));
}

TEST_F(GuildCaravans, WithoutInterceptionsLeftNothingIsSentAndTheBuyingFollowsVipAndTheLimit) {
    replyWith("getRobcarList", R"([1,[{"uid":500,"uname":"护卫","ulv":10,"job":1,"sex":1}],0,10])");
    open("ClubAttack");
    forgetRequests();
    tap("btn_attack");
    EXPECT_THAT(toasts(), Contains("拦截商队次数不足！"));
    tap("img_head");
    EXPECT_THAT(commands(), IsEmpty());
    tap("btn_buy");
    EXPECT_THAT(toasts(), Contains("购买商队拦截次数到达上限"));

    // The purchases are still at their limit, so the different message shows that the VIP level is
    // checked first.
    game().user.vip = 4;
    tap("btn_buy");
    EXPECT_THAT(toasts(), Contains("VIP5以上可以额外购买拦截商队次数"));
}

TEST_F(GuildCaravans, BoughtInterceptionsChargeDiamonds) {
    open("ClubAttack");
    const Amount diamonds = game().user.ug;
    tap("btn_buy");
    EXPECT_THAT(alert(), ElementsAre("购买商队拦截次数", "购买商队拦截次数消耗10钻石(购买剩余次数:10次)"));
    tap("确定");
    EXPECT_EQ(text("lbl_num"), "今日剩余商队拦截次数:4");
    EXPECT_EQ(game().user.ug, diamonds - 10);
    EXPECT_THAT(toasts(), Contains("钻石-10"));
}

} // namespace
} // namespace ember
