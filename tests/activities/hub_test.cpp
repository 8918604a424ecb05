/*
 * Checks the list of activity banners as a screen ("ActivityList") and as a dialog
 * ("ActivityList#2"), and the service that opens an activity by its number. Most tests script the
 * getGiftInfoNew reply, open the list and tap a banner. The tap then either queries ActNInfo and
 * opens the dialog on success, or leads to another feature. Banners are tapped by their place,
 * counted from 1; on the screen the month card takes the first place, while the dialog has none,
 * so the same entry is one place lower there.
 */
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "features/activities/hub/banners.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// A list of tasks and gifts with these entries in [2], paygift 0 and paygift1 1.
std::string listOf(const std::string& entries) {
    // The entries are pasted between the brackets, so they must be JSON objects with commas
    // between them.
    return "[1,[" + entries + "],0,0,0,1,[],{},{}]";
}

class HubTest : public ClientTest {
protected:
    HubTest() { start("late"); }

    /// The banners' pictures, top to bottom.
    Texts banners() {
        Texts pictures;
        for (const auto& each : widgets())
            if (each.name == "img_banner") pictures.push_back(each.picture);
        return pictures;
    }
    // A reference to the counters the feature itself raises, so a test sees their present values
    // at each call.
    HubCounters& counters() { return game().services.get<HubCounters>(); }
};

TEST_F(HubTest, BannersFollowTheMonthCardInGidOrderAndAnUnknownActivityLeadsNowhere) {
    // The entries come out of order on purpose. The task 2001 gets no banner, the others are
    // sorted by gid behind the month card, and the picture is named after pindex rather than gid:
    // 80099 shows images_9.
    replyWith("getGiftInfoNew", listOf(R"({"gid":80005,"pindex":"5"},{"gid":100011,"pindex":"111"},
        {"gid":2001,"name":"任务","stat":1},{"gid":80099,"pindex":"9"},{"gid":80002,"pindex":"2"})"));
    open("ActivityList");
    const std::string folder = "res/ui/img_activity/images_";
    EXPECT_THAT(banners(), ElementsAre(folder + "02_01.jpg", folder + "2.jpg", folder + "5.jpg",
                                       folder + "9.jpg", folder + "111.jpg"));
    EXPECT_EQ(game().user.paygift, 0);
    EXPECT_EQ(counters().activityTabShown, 1);
    forgetRequests();

    // The places are the month card, 80002, 80005, 80099 and 100011, so #4 is the entry with
    // number 99 and #3 is activity 5.
    tap("img_banner#4");
    EXPECT_THAT(commands(), IsEmpty()) << "activity 99 is none of the game's";
    EXPECT_EQ(banners().size(), 5);

    tap("img_banner#3");
    EXPECT_THAT(sent("Act5Info"), ElementsAre("{}"));
    EXPECT_TRUE(isOpen("Activity5"));
    EXPECT_EQ(counters().fifthActivityOpened, 1);
    kit().dialogs.closeDialog("Activity5");

    tap("img_banner#1");
    EXPECT_THAT(commands(), Contains("getMcardInfo"));
    EXPECT_TRUE(isOpen("VipMonthcard"));
}

TEST_F(HubTest, ABannerNotYetOpenTellsWhenAndTakesNoTaps) {
    // The time left is cut to whole minutes: 59 seconds read as 0 minutes, and 3700 as 1 hour and
    // 1 minute with 40 seconds dropped. It may come as a number or as text. While an entry waits,
    // its name "x" gives way to the time; without tsleft the name is the caption.
    replyWith("getGiftInfoNew", listOf(R"({"gid":80002,"pindex":"2","tsleft":59},
        {"gid":80005,"pindex":"5","tsleft":"3700","name":"x"},{"gid":80008,"pindex":"8","name":"每日福利"})"));
    open("ActivityList");
    const Texts captions = [this] {
        Texts shown;
        for (const auto& each : widgets())
            if (each.name == "lbl_caption") shown.push_back(each.text);
        return shown;
    }();
    EXPECT_THAT(captions, ElementsAre("活动将在0分钟后开启", "活动将在1小时1分钟后开启", "每日福利"));
    forgetRequests();
    tap("img_banner#2");
    EXPECT_THAT(commands(), IsEmpty());
    tap("img_banner#4");
    EXPECT_THAT(sent("Act8Info"), ElementsAre("[0]")) << "the store's flag, off the store";
}

TEST_F(HubTest, AListWithoutBannersShowsTheMonthCardAloneAndSaysSo) {
    // The only entry is a task and has no banner, so the one banner counted below is the month
    // card.
    replyWith("getGiftInfoNew", listOf(R"({"gid":2001,"name":"任务","stat":1})"));
    open("ActivityList");
    EXPECT_EQ(banners().size(), 1);
    EXPECT_THAT(toasts(), Contains("暂无活动，敬请期待"));
    EXPECT_EQ(color("暂无活动，敬请期待"), (Color{255, 0, 0}));
}

TEST_F(HubTest, ShortcutsLeadToTheirFeaturesBehindTheirGates) {
    replyWith("getGiftInfoNew", listOf(R"({"gid":100006,"pindex":"106"},{"gid":100007,"pindex":"107"},
        {"gid":100011,"pindex":"111"})"));
    open("ActivityList");
    tap("img_banner#4");
    EXPECT_TRUE(isOpen("ShopBuyCoin"));
    kit().dialogs.closeDialog("ShopBuyCoin");
    forgetRequests();
    tap("img_banner#3");
    EXPECT_THAT(commands(), IsEmpty()) << "100007 has no action";
    // One level below the gate of 20, so the tap on 100006 is answered by a toast and sends
    // nothing.
    game().user.ulv = 19;
    tap("img_banner#2");
    EXPECT_THAT(toasts(), Contains("人物等级20级开启勋章系统"));
    EXPECT_THAT(commands(), IsEmpty());

    const std::string ways = listOf(R"({"gid":100004,"pindex":"104"},{"gid":100005,"pindex":"105"})");
    replyWith("getGiftInfoNew", ways);
    open("ActivityList");
    tap("img_banner#3");
    EXPECT_EQ(screen(), "battleUI");
    // A scripted reply serves one request, and the first tap has left the list, so the same
    // entries are given again for the second opening.
    replyWith("getGiftInfoNew", ways);
    open("ActivityList");
    tap("img_banner#2");
    EXPECT_EQ(screen(), "EquipRonglian");
}

TEST_F(HubTest, TheNewsTabShowsTheAnnouncementAndKeepsItWhenTheNextIsEmpty) {
    open("ActivityList");
    tap("btn_news");
    EXPECT_THAT(text("rich_news"), HasSubstr("欢迎来到余烬守望"));
    EXPECT_FALSE(shows("lv_banner"));
    const auto asked = requests();
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(asked.empty());
    EXPECT_THAT(asked.back().url,
                HasSubstr("?func=servernews&platform=local&ver=1.0.1&installedVersion=1.0.1&sid="));

    // An answer without news and one that is not JSON both leave the earlier announcement
    // standing. The reply with a new text further down shows that another tap on the tab does
    // fetch again, so the kept text is not just a missing query.
    wire().reply("servernews", R"({"news":[]})");
    tap("btn_activity");
    tap("btn_news");
    EXPECT_THAT(text("rich_news"), HasSubstr("欢迎来到余烬守望"));
    wire().reply("servernews", "<html>");
    tap("btn_news");
    EXPECT_THAT(text("rich_news"), HasSubstr("欢迎来到余烬守望"));
    wire().reply("servernews", R"({"news":[{"text":"停服维护","size":30,"color":[255,0,0]}]})");
    tap("btn_news");
    EXPECT_EQ(text("rich_news"), "停服维护");

    // The route can name the page, which opens the news without a tap on the tab. The switch is
    // made directly, so settle() has to let it finish before the widgets are read.
    kit().screens.switchTo(route::ActivityList{.page = route::ActivityList::Page::News});
    settle();
    EXPECT_TRUE(shows("rich_news"));
}

TEST_F(HubTest, TheDialogReportsItsCountsWhenClosedAndLeadsToTheWorldBossAndTheGiftCodes) {
    open("ActivityList#2");
    EXPECT_TRUE(isOpen("ActivityList"));
    EXPECT_EQ(banners().at(0), "res/ui/img_activity/images_1.jpg") << "no month card";
    // The second opening raises the count to 2, which is the first number in the logTimes sent on
    // closing. Closing also sets the counter back to 0.
    open("ActivityList#2");
    forgetRequests();
    tap("btn_close");
    EXPECT_THAT(sent("logTimes"), ElementsAre("[2,0]"));
    EXPECT_EQ(counters().activityTabShown, 0);

    open("ActivityList#2");
    tap("btn_cdkey");
    EXPECT_TRUE(isOpen("CDkey"));
    kit().dialogs.closeDialog("CDkey");

    // 34 is just below the gate of 35 and keeps the dialog open with a toast. At 80 the same
    // button changes the screen, and the dialog closes with it.
    game().user.ulv = 34;
    tap("btn_worldboss");
    EXPECT_THAT(toasts(), Contains("人物等级35级开启世界BOSS"));
    game().user.ulv = 80;
    tap("btn_worldboss");
    EXPECT_EQ(screen(), "WorldBoss");
    EXPECT_FALSE(isOpen("ActivityList"));
}

TEST_F(HubTest, TheDialogOpensAnActivityOnlyOnSuccessAndClosesBeforeAShortcut) {
    replyWith("getGiftInfoNew", listOf(R"({"gid":80002,"pindex":"2"},{"gid":100011,"pindex":"111"})"));
    open("ActivityList#2");
    // The query is answered with a failure, so its message is shown and the dialog of activity 2
    // is not even asked for.
    replyWith("Act2Info", R"([2,"活动未开启"])");
    tap("img_banner#1");
    EXPECT_THAT(toasts(), Contains("活动未开启"));
    EXPECT_FALSE(wasAskedFor("Activity2"));
    tap("img_banner#2");
    EXPECT_FALSE(isOpen("ActivityList"));
    EXPECT_TRUE(isOpen("ShopBuyCoin"));
}

TEST_F(HubTest, AnActivityOpensForItsCallerWithItsArgumentsAndNotOnceTheCallerIsGone) {
    auto& activities = game().services.get<ActivitiesService>();
    int told = 0;
    // Held by pointer so that the test can end the caller's lifetime while a request is still on
    // its way.
    auto caller = std::make_unique<Lifetime>();
    activities.openActivity(*caller, 8, {.params = {1}, .onOpen = {*caller, [&] { ++told; }}});
    settle();
    EXPECT_THAT(sent("Act8Info"), ElementsAre("[1]"));
    EXPECT_TRUE(isOpen("Activity8"));
    EXPECT_EQ(told, 1);
    kit().dialogs.closeDialog("Activity8");

    // The reply takes a second and the caller is gone before it arrives. Waiting 1.5 seconds goes
    // past the reply, so the missing dialog and the count still at 1 show that it was dropped and
    // not merely late.
    wire().delay("Act8Info", 1);
    activities.openActivity(*caller, 8, {.onOpen = {*caller, [&] { ++told; }}});
    caller.reset();
    wait(1.5);
    EXPECT_FALSE(isOpen("Activity8"));
    EXPECT_EQ(told, 1);

    Lifetime another;
    // With the caller alive, a refusal is told to the player in a toast although no dialog opens.
    replyWith("Act8Info", R"([0,"活动已结束"])");
    activities.openActivity(another, 8, {});
    settle();
    EXPECT_THAT(toasts(), Contains("活动已结束"));
    EXPECT_FALSE(isOpen("Activity8"));
}

TEST(HubRules, AnActivityNumberMustNameOneOfTheGame) {
    // The number is the gid less 80000 and must lie from 1 to 17, so 80000 (0) and 80018 (18) fall
    // just outside on either end.
    const auto numberOf = [](int gid) { return hub::activityOf(GiftEntry{.gid = gid}); };
    EXPECT_EQ(numberOf(80001), 1);
    EXPECT_EQ(numberOf(80017), 17);
    EXPECT_EQ(numberOf(80000), std::nullopt);
    EXPECT_EQ(numberOf(80018), std::nullopt);
    EXPECT_EQ(numberOf(100005), std::nullopt);
    // The index becomes part of a picture's path, as in images_02_01.jpg, so it may not carry the
    // dots and slashes that would lead out of the folder.
    EXPECT_TRUE(hub::isPlainIndex("02_01"));
    EXPECT_FALSE(hub::isPlainIndex("../../x"));
    EXPECT_FALSE(hub::isPlainIndex(""));
}

} // namespace
} // namespace ember
