/*
 * Follows the home site from the empty plot through the countdown to the finished home that opens
 * the world map. Building starts with `buildManor`; when its seconds have run out the client asks
 * `getMyManor`, which either finds the home standing, gives new seconds or is refused. In the
 * scripted `getMyManor` payloads a leading 1 means built, 2 not yet begun and 3 still building.
 * The tests let game time pass with `wait` and compare labels, requests and the screen reached.
 */
#include "features/territory/homes/home_site.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/territory.h"
#include "features/territory/commands.h"
#include "model/user.h"
#include "sandbox/rules/homes.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// "mid", who has beaten 21 bosses and has no home yet.
class HomeBuilding : public ClientTest {
protected:
    void SetUp() override { start("mid"); }

    void openSite() {
        tap("btn_throne");
        settle();
        // A failed ASSERT leaves this helper alone; the calling test runs on.
        ASSERT_EQ(screen(), "ThroneMy");
    }
    bool mapOpened() { return screen() == "ThroneMap" || wasAskedFor("ThroneMap"); }
    User& user() { return game().user; }
    /// What the world map itself draws is tested with it; here the home site alone counts.
    void leaveTheMapsLookToItsTests() {
        kit().screens.switchTo(route::MainUI{});
        settle();
        problems();
    }
    // Takes the reply through the same reader type as the feature's own, so a test states the
    // payload and not the route's fields.
    void showSite(Value reply) {
        kit().screens.switchTo(route::ThroneMy{territory::MyManor::read(Reply(std::move(reply))).home});
    }
    territory::HomeSite& site() { return kit().screens.get<territory::HomeSite>(); }
};

TEST_F(HomeBuilding, BuildsAHomeThatOpensTheMapWhenItStandsWhereverThePlayerIs) {
    openSite();
    EXPECT_TRUE(shows("pnl_nobuild"));
    EXPECT_FALSE(shows("Label_77"));
    EXPECT_EQ(text("lbl_buidtime"), "1分钟0秒");
    EXPECT_EQ(text("lbl_manorinfo"), "Lv.1 家园");

    tap("btn_build");
    settle();
    EXPECT_THAT(sent("buildManor"), ElementsAre("{}"));
    EXPECT_TRUE(shows("pnl_onbuilding"));
    EXPECT_FALSE(shows("pnl_nobuild"));
    // The building takes what the site promised.
    EXPECT_EQ(text("lbl_building"), "剩余时间为:1分钟0秒");
    wait(1);
    EXPECT_EQ(text("lbl_building"), "剩余时间为:59秒");

    // Leaves the site, so that the end of the building has to be noticed from another screen.
    tap("角色");
    settle();
    forgetRequests();
    wait(sandbox::homeBuildSeconds + 1);
    EXPECT_THAT(sent("getMyManor"), ElementsAre("{}"));
    EXPECT_THAT(sent("getMoveLine"), ElementsAre("{}"));
    EXPECT_TRUE(mapOpened());
    EXPECT_TRUE(user().throneRes.isKnown);
    leaveTheMapsLookToItsTests();
}

TEST_F(HomeBuilding, ACheckThatFindsItStillBuildingCountsOnFromTheNewSeconds) {
    openSite();
    replyWith("buildManor", "[1,3]");
    tap("btn_build");
    settle();
    EXPECT_EQ(text("lbl_building"), "剩余时间为:3秒");
    forgetRequests();
    replyWith("getMyManor", "[3,5]");
    // Three seconds of building, two more until the check, and half a second to spare, short
    // enough that the new count still shows 5.
    wait(3 + 2 + 0.5);
    EXPECT_THAT(sent("getMyManor"), ElementsAre("{}"));
    EXPECT_EQ(text("lbl_building"), "剩余时间为:5秒");
    wait(1);
    EXPECT_EQ(text("lbl_building"), "剩余时间为:4秒");
    EXPECT_FALSE(mapOpened());
}

TEST_F(HomeBuilding, TheGateOfTheBuildingIsFifteenBossesNotTheWorldsOwn) {
    for (const auto& [killed, open] : {std::pair{14, false}, {15, true}}) {
        // `umid` is one above the bosses beaten: 14 beaten gives 15 and keeps the gate shut, 15
        // beaten gives 16 and opens it. Client and sandbox are set alike so that they agree.
        user().umid = player().umid = killed + 1;
        showSite(Value::list({2}));
        settle();
        EXPECT_EQ(shows("Label_77"), !open) << killed;
        EXPECT_EQ(shows("lbl_buidtime"), open) << killed;
        EXPECT_EQ(widget("btn_build").disabled, !open) << killed;
    }
    // The screen still shows the open gate from the last round, so the refusal must come from a
    // check made at the tap, before any request is sent.
    user().umid = 15;
    forgetRequests();
    tap("btn_build");
    settle();
    EXPECT_THAT(toasts(), Contains("击杀第15个BOSS开启家园"));
    EXPECT_THAT(sent("buildManor"), IsEmpty());
}

TEST_F(HomeBuilding, ABuiltHomeGoesStraightOnToTheMapAndEndsTheGuidedTask) {
    const Value built = Value::list({1, Value::map({{"x", 5}, {"y", 6}, {"food", 70}})});
    // Counts the task requests that one showing of a built home causes. It forgets earlier
    // requests first and returns to the main screen, so that runs can be compared.
    const auto tasksRead = [this, &built] {
        forgetRequests();
        showSite(built);
        settle();
        EXPECT_TRUE(mapOpened());
        leaveTheMapsLookToItsTests();
        return sent("getGiftInfoNew").size();
    };
    // The world map's first showing reads the tasks once more than its later ones.
    tasksRead();
    const auto unguided = tasksRead();
    user().isGuiding2 = true;
    // The one request more is the guided task's end; the flag must then be cleared so that it ends
    // once.
    EXPECT_EQ(tasksRead(), unguided + 1);
    EXPECT_FALSE(user().isGuiding2);
    EXPECT_EQ(user().throneRes.food, 70);
}

TEST_F(HomeBuilding, RefusalsLeaveTheScreenAsItWas) {
    openSite();
    refuse("buildManor", "建造失败");
    tap("btn_build");
    settle();
    EXPECT_THAT(toasts(), Contains("建造失败"));
    EXPECT_TRUE(shows("pnl_nobuild"));

    replyWith("buildManor", "[1,1]");
    tap("btn_build");
    settle();
    refuse("getMyManor", "服务器忙");
    // One second of building, two until the check, and half a second to spare.
    wait(1 + 2 + 0.5);
    EXPECT_THAT(toasts(), Contains("服务器忙"));
    forgetRequests();
    // A refused check must not be repeated, and a build time of -1 shows that no countdown is left
    // running.
    wait(5);
    EXPECT_THAT(sent("getMyManor"), IsEmpty());
    EXPECT_EQ(site().buildTime(), -1);
}

} // namespace
} // namespace ember
