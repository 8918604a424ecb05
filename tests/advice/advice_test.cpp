/*
 * Checks the dialogs that point the player to something to do: the announcement with its banner,
 * the level rewards, the daily allowances with their countdown, and the suggestions. Most tests
 * script the server's reply, open the dialog, tap, and then check where the player ends up and
 * which commands went out. The reply has to be scripted before the step that asks for it, and
 * forgetRequests clears the log so that a later check sees only what one tap has sent. The fixture
 * starts no game, so each test chooses its own account or stays before the login.
 */
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/throne_home.h"
#include "drive/commands.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

class Advice : public ClientTest {
protected:
    // Lists a single allowance, so that there is only one button to tap: goOn(5) scripts
    // [1,{"5":{"count":1}}]. A reply for the feature behind the button must be scripted before
    // this call, because the tap asks for it at once.
    void goOn(int kind) {
        replyWith("dailyHelper", "[1,{\"" + toText(kind) + "\":{\"count\":1}}]");
        open("Helper");
        tap("btn_go");
    }
};

TEST_F(Advice, TheAnnouncementSendsNothingBeforeTheLogin) {
    // No account is started, so the client is still before the login; whatever it sends while
    // starting up is let through and then forgotten.
    wait(3);
    forgetRequests();
    kit().dialogs.showDialog(route::NoticeEvent{"公告"});
    settle();
    tap("img_banner");
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(Advice, TheBannerLeadsToTheFirstRunningActivity) {
    start("late");
    // Entry 2001 stands first but must be passed over; the next test shows that it asks for no
    // activity even when it is alone.
    replyWith("getGiftInfoNew", R"([1,[{"gid":2001},{"gid":80002,"tsleft":5},{"gid":80008},{"gid":80005}]])");
    open("NoticeEvent");
    // The first tap is refused. The message appears and the dialog stays, which is what lets the
    // same banner be tapped again below.
    refuse("Act8Info", "已结束");
    tap("img_banner");
    EXPECT_THAT(sent("Act8Info"), ElementsAre("[0]"));
    EXPECT_THAT(toasts(), Contains("已结束"));
    replyWith("Act8Info", "[2,0,[],[],0,0,0]");
    tap("img_banner");
    EXPECT_FALSE(isOpen("NoticeEvent"));
    EXPECT_TRUE(isOpen("Activity8"));
}

TEST_F(Advice, OtherBannersAskForNoActivity) {
    start("late");
    replyWith("getGiftInfoNew", R"([1,[{"gid":2001}]])");
    open("NoticeEvent");
    forgetRequests();
    tap("img_banner");
    EXPECT_THAT(commands(), ElementsAre("getMcardInfo"));

    replyWith("getGiftInfoNew", R"([1,[{"gid":100002}]])");
    open("NoticeEvent");
    // Keeps the requests made for opening the dialog out of the check, which would otherwise see
    // the gift list asked for more than once.
    forgetRequests();
    tap("img_banner");
    EXPECT_THAT(commands(), ElementsAre("getGiftInfoNew")) << "the centre's own list";
    EXPECT_EQ(screen(), "ActivityList");
}

TEST_F(Advice, FourLevelRewardsAreClaimedInTurn) {
    start("late");
    // The sandbox keeps the ladder; what each claim grants is the test's own.
    wire().meddle = [](const drive::SentRequest& request, HttpResponse& response, double&) {
        // Only the answer to this command is replaced, and only after the sandbox has handled it,
        // so the sandbox still moves on from one step to the next.
        if (request.func == "getAct9award")
            response.body = R"([1,[1,[{"itemid":1,"count":100},{"itemid":2,"count":5}]]])";
    };
    const Amount coins = game().user.ucoin, diamonds = game().user.ug;
    const auto pieces = game().items.userEquips().size();
    open("NewFeatures");
    // The button is found by its label. Each claim has to bring up the next reward, and the fourth
    // closes the dialog.
    for (int step = 0; step < 4; ++step) tap("领取");
    EXPECT_FALSE(isOpen("NewFeatures"));
    EXPECT_THAT(toasts(), Contains("等级奖励领取完毕"));
    EXPECT_FALSE(shows("btn_free"));
    // Item 1 is paid out as coins and item 2 as diamonds, so four claims add 400 and 20.
    EXPECT_EQ(game().user.ucoin, coins + 4 * 100);
    EXPECT_EQ(game().user.ug, diamonds + 4 * 5);
    EXPECT_EQ(game().items.userEquips().size(), pieces);
}

TEST_F(Advice, NoLevelRewardIsClaimedEarlyOrWithoutItsState) {
    start("fresh");
    replyWith("Act9Info", R"([1,1,1,[{"itemid":1,"count":5}],[0,1,2,3]])");
    open("NewFeatures");
    EXPECT_TRUE(shows("Lv.2奖励"));
    tap("关闭");
    // No state is scripted for this second opening, so the dialog must stay shut and say why.
    kit().dialogs.showByName("NewFeatures");
    EXPECT_FALSE(isOpen("NewFeatures"));
    EXPECT_THAT(toasts(), Contains("没有新的开启功能了"));
    EXPECT_THAT(sent("getAct9award"), IsEmpty());
}

TEST_F(Advice, ALevelRewardThatTheTablesLackIsLeftOut) {
    start("fresh");
    // An object with eid 0 and a text that is no number both end at row 0 of the equipment table,
    // which does not exist. The dialog has to open all the same, without the reward.
    for (const char* reward : {R"({"itemid":6,"count":{"eid":0}})", R"({"itemid":6,"count":"abc"})"}) {
        replyWith("Act9Info", std::string("[1,1,1,[") + reward + "],[0,1,2,3]]");
        open("NewFeatures");
        EXPECT_TRUE(shows("Lv.2奖励")) << reward;
        EXPECT_FALSE(shows("lbl_error")) << reward;
        EXPECT_THAT(problems(), Contains("error: cfg_equip has no row 0")) << reward;
        kit().dialogs.closeDialog("NewFeatures");
    }
}

TEST_F(Advice, AllowancesAreOrderedByWhatIsLeft) {
    start("late");
    replyWith("dailyHelper",
              R"([1,{"1":{"count":0},"2":{"count":3},"4":{"count":1},"3":{"count":2},"22":{"count":2}}])");
    open("Helper");
    // Rows go up by what is left, but an allowance with nothing left comes last and has no button,
    // hence three buttons for four rows. The 1 of kind 4 is not among the rows.
    EXPECT_THAT(all("lbl_count"), ElementsAre("2个", "2次", "3次", "0次"));
    EXPECT_EQ(all("btn_go").size(), 3);
}

TEST_F(Advice, TheCountdownEndsAtSixOnTheDevice) {
    start("late");
    // The clock is set before the dialog opens, thirty seconds short of six.
    setWallClock(drive::readMoment("2026-01-06 05:59:30"));
    kit().dialogs.showByName("Helper");
    EXPECT_EQ(text("lbl_countdown"), "00:00:30");
    wait(29);
    EXPECT_EQ(text("lbl_countdown"), "00:00:01");
    wait(1);
    EXPECT_EQ(text("lbl_countdown"), "已刷新");
    kit().dialogs.closeDialog("Helper");
    // One second past six the countdown runs to six on the next day: 24 hours less one second.
    setWallClock(drive::readMoment("2026-01-06 06:00:01"));
    kit().dialogs.showByName("Helper");
    EXPECT_EQ(text("lbl_countdown"), "23:59:59");
}

TEST_F(Advice, AllowancesLeadToTheirFeatures) {
    start("late");
    // A reply that begins with 2 stands for a player without a club; the next one has a club, but
    // at level 1, one below what the caravan needs.
    replyWith("getMyClub", "[2,[]]");
    goOn(5);
    EXPECT_THAT(toasts(), Contains("请先加入公会"));
    replyWith("getMyClub", R"([1,{},{"cid":7,"clv":1},[]])");
    goOn(5);
    EXPECT_THAT(toasts(), Contains("公会等级2级开放商队"));
    replyWith("getMyManor", R"([1,{"food":9}])");
    goOn(22);
    EXPECT_TRUE(isOpen("ThroneTechnology"));
    // Closed so that the next list and its button are not shown beneath it.
    kit().dialogs.closeDialog("ThroneTechnology");
    goOn(12);
    EXPECT_THAT(alert(), Contains(HasSubstr("今天第1次购买扫荡BOSS次数将花费50钻石")));
    replyWith("buyPvb", R"([1,{"ug":12345,"pvbbuy":1}])");
    tap("btn_yes");
    EXPECT_EQ(game().user.pvbbuy, 1);
    EXPECT_EQ(game().user.ug, 12345) << "the diamonds are the reply's player information";
}

TEST_F(Advice, SuggestionsFollowWhatIsHeld) {
    start("fresh");
    // Items 4 and 101 are each one short of what their suggestions need. Below they rise to 10 and
    // 2, item 55 is set to 20, and three more suggestions appear ahead of the one that was there
    // before.
    game().items.setItemCount(4, 9);
    game().items.setItemCount(101, 1);
    open("HelperUp");
    EXPECT_THAT(all("lbl_head"), ElementsAre("购买装备"));
    game().items.setItemCount(4, 10);
    game().items.setItemCount(55, 20);
    game().items.setItemCount(101, 2);
    open("HelperUp");
    EXPECT_THAT(all("lbl_head"), ElementsAre("合成神器", "合成勋章光环", "升级宝石", "购买装备"));
    tap("去升级");
    EXPECT_FALSE(isOpen("HelperUp"));
    EXPECT_TRUE(isOpen("GemUp"));
}

} // namespace
} // namespace ember
