/*
 * Covers the TaskGrow dialog with its login days, main task and two slots of daily tasks, and the
 * buttons that claim a reward or go to the feature a task needs. A test makes a task done on the
 * server, reopens the dialog to fetch the list, and claims from there. Lists that play would not
 * easily give are scripted as getGiftInfoNew replies. The last test looks at where won food goes,
 * which depends on the screen behind the dialog.
 */
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// A list of the growth tasks with the main task of that type and state, and no daily tasks.
std::string mainTaskList(int type, int stat) {
    // The gid is the type times 1000 plus 1, so type 34 gives 34001. The task stands in the list
    // and again at the end of the reply, the place of the main task.
    const std::string task = R"({"gid":)" + std::to_string(type * 1000 + 1) + R"(,"name":"任务","stat":)" +
                             std::to_string(stat) + "}";
    return "[1,[" + task + "],1,0,0,1,[],{}," + task + "]";
}

class TaskGrowTest : public ClientTest {
protected:
    TaskGrowTest() { start("mid"); }

    // Taps the button of the main screen, so that screen must be in front. The assertion leaves
    // this helper alone and not the calling test, which goes on after a failure.
    void openTasks() {
        tap("btn_task");
        ASSERT_TRUE(isOpen("TaskGrow"));
        forgetRequests();
    }
};

TEST_F(TaskGrowTest, ClaimsTheLoginDayAndTheMainTaskIntoTheBagAndTheTaskBarsFollow) {
    openTasks();
    EXPECT_EQ(text("lbl_days"), "1/30天");
    // The ready-made player has beaten 21 bosses: the main tasks behind it are done and claimed.
    EXPECT_EQ(text("lbl_task_m"), "击杀第25个BOSS");
    EXPECT_EQ(text("btn_getmr"), "前往");
    const Amount coins = game().user.ucoin;

    tap("btn_getlogin");
    EXPECT_THAT(toasts(), ElementsAre("领取成功", "获得金币*5000"));
    EXPECT_TRUE(shows("lbl_login_undone"));
    EXPECT_FALSE(shows("btn_getlogin"));
    EXPECT_EQ(game().user.ucoin, coins + 5000);

    kit().dialogs.closeDialog("TaskGrow");
    // Moves the server's player past the 25th boss, so the main task is done. The dialog had to be
    // closed first, as it learns of the change when it opens again and fetches the list.
    player().umid = 26;
    openTasks();
    const Amount diamonds = game().user.ug;
    tap("btn_getmr");
    // The whole exchange in its order: the claim, the new list, then the player's data. The label
    // in the dialog and the one on the main screen both move on to the 30th boss.
    EXPECT_THAT(commands(), ElementsAre("getGiftNew", "getGiftInfoNew", "getUinfo"));
    EXPECT_EQ(game().user.ug, diamonds + 150);
    EXPECT_EQ(text("lbl_task_m"), "击杀第30个BOSS");
    EXPECT_EQ(text("lbl_bosstask"), "击杀第30个BOSS");
}

TEST_F(TaskGrowTest, RewardNamesUnderTheSlotsKeepClearOfEachOther) {
    // Four long names side by side, one step of the row apart.
    const std::string task =
        R"({"gid":2008,"name":"击杀第8个BOSS","stat":1,"gift":[{"itemid":11,"count":2},{"itemid":2,"count":80},)"
        R"({"itemid":1,"count":200000},{"itemid":76,"count":2}]})";
    replyWith("getGiftInfoNew", "[1,[" + task + "],1,0,0,1,[],{}," + task + "]");
    openTasks();
    EXPECT_THAT(problems(), IsEmpty());
    std::vector<Rect> names;
    for (const drive::Widget& each : widgets())
        if (each.name == "mark_name") names.push_back(each.box);
    ASSERT_EQ(names.size(), 4);
    // Compares each right edge with the next left edge, and touching is allowed. Writing left + 1
    // < size() avoids taking 1 from an unsigned size, which would wrap round for an empty list.
    for (std::size_t left = 0; left + 1 < names.size(); ++left)
        EXPECT_LE(names[left].x + names[left].width, names[left + 1].x) << "name " << left + 1;
}

TEST_F(TaskGrowTest, ADailyTaskDoneByPlayingIsClaimedAndItsSlotRefilled) {
    openTasks();
    EXPECT_EQ(text("lbl_task_x"), "完成1次快速战斗");
    EXPECT_EQ(text("btn_getx"), "前往");
    kit().dialogs.closeDialog("TaskGrow");
    // Plays the quick battle as a bare request while the dialog is closed. On reopening, the
    // button has changed from going there to claiming.
    ask("pvequick", {1});
    openTasks();
    EXPECT_EQ(text("btn_getx"), "领取");

    tap("btn_getx");
    // The claim is followed by a request to refill the slot. Both slots are checked, so the
    // finished task cannot have slipped into the other one.
    EXPECT_THAT(sent("refreshTask"), ElementsAre("[1]"));
    EXPECT_NE(text("lbl_task_x"), "完成1次快速战斗");
    EXPECT_NE(text("lbl_task_y"), "完成1次快速战斗");
    EXPECT_EQ(text("btn_getx"), "前往");
}

TEST_F(TaskGrowTest, AClaimWhoseReplacementIsRefusedStillShowsTheNewList) {
    openTasks();
    kit().dialogs.closeDialog("TaskGrow");
    ask("pvequick", {1});
    openTasks();
    // Just the refill is refused; the claim before it went through. Its message is therefore kept
    // from the player, and the list is drawn without the claimed task.
    refuse("refreshTask", "没有可以刷新的任务");
    tap("btn_getx");
    EXPECT_THAT(toasts(), Not(Contains("没有可以刷新的任务")));
    EXPECT_NE(text("lbl_task_x"), "完成1次快速战斗");
    EXPECT_NE(text("lbl_task_y"), "完成1次快速战斗");
}

TEST_F(TaskGrowTest, TheNextDayBringsTheNextLoginDayAndTheDailyTasksAgain) {
    openTasks();
    // The first day is claimed before the clock moves, so a button that offers a claim afterwards
    // must belong to the second day.
    tap("btn_getlogin");
    kit().dialogs.closeDialog("TaskGrow");
    setWallClock(wallClock() + 24 * 3600);
    openTasks();
    EXPECT_EQ(text("lbl_days"), "2/30天");
    EXPECT_EQ(text("btn_getlogin"), "领取");
}

TEST_F(TaskGrowTest, ListsWithoutSectionsHideThem) {
    replyWith("getGiftInfoNew",
              R"([1,[],0,0,0,0,[{"gid":29001,"name":"唯一","stat":0}],{"task1":1,"task2":1},{}])");
    openTasks();
    EXPECT_FALSE(shows("pnl_login"));
    EXPECT_FALSE(shows("pnl_m"));
    EXPECT_EQ(text("lbl_task_x"), "唯一");
    EXPECT_TRUE(shows("lbl_undone_x"));
    EXPECT_FALSE(shows("pnl_y"));
}

TEST_F(TaskGrowTest, GoButtonsLeadToTheirFeaturesBehindTheirGates) {
    struct Way {
        int type;
        const char* screen;
        /// The query of the destination, where it has one.
        const char* query;
        // Whether the dialog goes away by itself. The ways that change the screen close it, while
        // those that stay on mainUI leave it open.
        bool closes;
    };
    const Way ways[] = {
        {2, "battleUI", nullptr, true},       {3, "shopUI", "getShopZK", true},
        {34, "EquipRonglian", nullptr, true}, {16, "partnerUI", "getPartnerLoyalty", true},
        {27, "equipUI", nullptr, true},       {22, "ThroneMy", "getMyManor", true},
        {7, "mainUI", nullptr, false},        {5, "mainUI", nullptr, false},
    };
    // Gathered over all the ways: some way has to open the Charge dialog, but the test does not
    // say which.
    bool chargeOpened = false;
    for (const Way& way : ways) {
        replyWith("getGiftInfoNew", mainTaskList(way.type, 1));
        openTasks();
        tap("btn_getmr");
        wait(0.5);
        EXPECT_EQ(screen(), way.screen) << way.type;
        EXPECT_EQ(isOpen("TaskGrow"), !way.closes) << way.type;
        if (way.query) {
            EXPECT_THAT(commands(), Contains(way.query)) << way.type;
        }
        chargeOpened = chargeOpened || isOpen("Charge");
        // Clears whatever this way may have opened and returns to the main screen, where the next
        // openTasks() needs its button.
        kit().dialogs.closeDialog("TaskGrow");
        kit().dialogs.closeDialog("ChallengeBOSS");
        kit().dialogs.closeDialog("Charge");
        kit().screens.switchTo(route::MainUI{});
    }
    EXPECT_TRUE(chargeOpened);
    replyWith("getGiftInfoNew", mainTaskList(18, 1));
    openTasks();
    // Cleared first, so that finding it true afterwards shows that the refused tap has set it.
    game().user.isGuiding2 = false;
    tap("btn_getmr");
    EXPECT_THAT(toasts(), Contains("击杀第25个BOSS开启竞技场"));
    EXPECT_THAT(commands(), IsEmpty());
    EXPECT_TRUE(game().user.isGuiding2);
}

TEST_F(TaskGrowTest, ARefusedShopListStillOpensTheShopWhichSaysWhy) {
    replyWith("getGiftInfoNew", mainTaskList(3, 1));
    openTasks();
    // The refusal hits the shop's own query. The way still goes to the shop, and the reason
    // appears in a single toast.
    refuse("getShopZK", "商城维护中");
    tap("btn_getmr");
    EXPECT_EQ(screen(), "shopUI");
    EXPECT_THAT(toasts(), ElementsAre("商城维护中"));
}

} // namespace
} // namespace ember

namespace ember {
namespace {

// Uses the plain client fixture, which starts no player, so the test calls start() itself.
TEST_F(ClientTest, FoodWonOnTheWorldMapRaisesItsStoresAndNowhereElse) {
    start("late");
    open("ThroneMap");
    ASSERT_EQ(screen(), "ThroneMap");
    const Amount food = game().user.throneRes.food, held = game().items.getItemCount(71);
    // A claim's reply has the won items first and then a complete new list of tasks, here an empty
    // one.
    const std::string claimed = R"([1,[{"itemid":71,"count":500}],[1,[],1,0,0,1,[],{},{}]])";
    replyWith("getGiftInfoNew", mainTaskList(2, 2));
    open("TaskGrow");
    replyWith("getGiftNew", claimed);
    tap("btn_getmr");
    EXPECT_EQ(game().user.throneRes.food, food + 500);
    // On the map the 500 go to the stores, 71 being the food item, and the bag's count of it stays
    // as it was.
    EXPECT_EQ(game().items.getItemCount(71), held);
    EXPECT_THAT(toasts(), Contains("获得粮食*500"));

    kit().screens.switchTo(route::MainUI{});
    replyWith("getGiftInfoNew", mainTaskList(2, 2));
    open("TaskGrow");
    replyWith("getGiftNew", claimed);
    tap("btn_getmr");
    // The same claim made over the main screen adds nothing to the stores: they stay at the first
    // claim's 500 and do not reach 1000.
    EXPECT_EQ(game().user.throneRes.food, food + 500);
}

} // namespace
} // namespace ember
