/*
 * Drives the sky tower screen against the sandbox server: which floor it shows, which arrows,
 * locks and buttons go with it, and what a sweep or a challenge changes. climbed() writes the
 * player's progress on the server and must run before the screen opens, since the screen reads it
 * then. Floor ids join difficulty and floor, and floorName() turns them into the label expected on
 * the screen.
 */
#include <gmock/gmock.h>

#include "contracts/challenges.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "model/config_data.h"
#include "model/user.h"
#include "sandbox/rules/towers.h"
#include "support/client_test.h"

namespace ember {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;

class SkyTowerTest : public ClientTest {
protected:
    SkyTowerTest() { start("late"); }

    /// Floors beaten in each difficulty, as the sandbox keeps them.
    void climbed(std::array<int, 3> cleared) {
        // Replaces the whole record. The numbers are counts, not ids: {12, 0, 0} means that floors
        // 1001 to 1012 are beaten and nothing in the other two difficulties.
        sandbox::stateOf<sandbox::SkyClimb>(player()) = {.begun = true, .cleared = cleared};
    }
    std::string floorName(int tid) {
        // The last three digits are the floor, so 2001 starts with "1F " and 1012 with "12F ".
        return std::to_string(tid % 1000) + "F " + game().tables.cfgTower[tid]["name"].text();
    }
};

TEST_F(SkyTowerTest, AFirstOpeningShowsTheFrontierOfTheHighestOpenDifficulty) {
    // The first difficulty has 12 floors. Beating them all opens the second, whose first floor
    // 2001 becomes the frontier, while the third stays locked.
    climbed({12, 0, 0});
    open("SkyTower");
    EXPECT_EQ(text("lbl_flood"), "难度:困难难度");
    EXPECT_EQ(text("Label_name"), floorName(2001));
    EXPECT_TRUE(shows("btn_began"));
    EXPECT_FALSE(shows("lbl_over"));
    EXPECT_FALSE(shows("Img_lock1"));
    EXPECT_FALSE(shows("Img_lock2"));
    EXPECT_TRUE(shows("Img_lock3"));
    EXPECT_FALSE(shows("btn_left"));

    tap("btn_difficulty_1");
    EXPECT_EQ(text("Label_name"), floorName(1012)) << "a difficulty beaten to its top shows its last floor";
    EXPECT_EQ(text("lbl_over"), "已击杀");
    EXPECT_FALSE(shows("btn_began"));
    EXPECT_FALSE(shows("btn_right"));
    tap("btn_left");
    EXPECT_EQ(text("Label_name"), floorName(1011));
    // A locked difficulty gives a toast and leaves the view where it was, at 1011; the return to
    // the screen below depends on that.
    tap("btn_difficulty_3");
    EXPECT_THAT(toasts(), Contains("您尚未开启本难度"));

    // Another screen and back: the floor last looked at, not the frontier.
    open("mainUI");
    open("SkyTower");
    EXPECT_EQ(text("Label_name"), floorName(1011));
    EXPECT_EQ(text("lbl_name"), "");
}

TEST_F(SkyTowerTest, FloorsAboveTheFrontierWaitAndLockedDifficultiesSayTheServersWords) {
    climbed({2, 0, 0});
    // The text in the reply is the one that the toast shows for a locked difficulty.
    replyWith("getSysPvtOpen", R"([1, 1, "本服暂未开放"])");
    open("SkyTower");
    EXPECT_EQ(text("Label_name"), floorName(1003));
    // With two floors beaten, 1003 is the frontier; one step on, 1004 has an unbeaten floor below
    // it.
    tap("btn_right");
    EXPECT_EQ(text("lbl_over"), "需先挑战上层");
    EXPECT_FALSE(shows("btn_began"));
    tap("btn_difficulty_2");
    EXPECT_THAT(toasts(), Contains("本服暂未开放"));
}

TEST_F(SkyTowerTest, TheArrowsWaitForTheProgress) {
    climbed({2, 0, 0});
    // Without the progress there is no floor to step from, so the arrow must neither fail nor fill
    // in a name.
    wire().drop("getMyPvtInfo");
    kit().screens.switchTo(route::SkyTower{});
    settle();
    EXPECT_THAT(alert(), Contains("网络错误"));
    tap("btn_close");
    tap("btn_right");
    EXPECT_THAT(problems(), testing::IsEmpty());
    EXPECT_EQ(text("Label_name"), "");
}

TEST_F(SkyTowerTest, TheSweepWaitsForABeatenFloor) {
    climbed({0, 0, 0});
    open("SkyTower");
    tap("btn_saodang");
    EXPECT_THAT(toasts(), Contains("击败至少一个BOSS后才可扫荡"));
    EXPECT_FALSE(isOpen("QuickBattle"));

    climbed({3, 0, 0});
    open("SkyTower");
    tap("btn_saodang");
    ASSERT_TRUE(isOpen("QuickBattle"));
    // Added up over the three kinds, because the test asks for one fragment per beaten floor and
    // not for a certain kind.
    const Amount fragments = player().items[51] + player().items[52] + player().items[53];
    forgetRequests();
    tap("btn_ok");
    if (shows("btn_yes")) tap("btn_yes");
    wait(0.5);
    // The three beaten floors are swept, and the tower read again behind the report.
    EXPECT_THAT(commands(), IsSupersetOf({"pvtQuickZK", "getPvtRank", "getMyPvtInfo"}));
    EXPECT_EQ(player().items[51] + player().items[52] + player().items[53], fragments + 3);
}

TEST_F(SkyTowerTest, AChallengeRecordsTheFirstKillAndReadsTheTowerAgain) {
    climbed({0, 0, 0});
    // An empty list of first kills leaves floor 1001 free, so a win can put the player's own name
    // on it.
    sandbox::stateOf<sandbox::SkyFirstKills>(server().realm.world) = {.seeded = true};
    open("SkyTower");
    forgetRequests();
    tap("btn_began");
    ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
    wait(2);
    touch({320, 568});
    settle();
    EXPECT_THAT(commands(), IsSupersetOf({"pvt", "getPvtRank", "getMyPvtInfo"}));
    EXPECT_EQ(sent("pvt").front(), "[1001]");
    EXPECT_EQ(screen(), "SkyTower");
    const bool won = sandbox::stateOf<sandbox::SkyClimb>(player()).cleared[0] == 1;
    // A won frontier moves on to the next floor, whose challenge the new record opens.
    EXPECT_EQ(text("Label_name"), floorName(won ? 1002 : 1001));
    EXPECT_TRUE(shows("btn_began"));
    // After a loss the view is still on 1001, with no kill to show.
    if (!won) return;
    tap("btn_left");
    EXPECT_EQ(text("lbl_name"), game().user.uname);
    EXPECT_EQ(text("lbl_over"), "已击杀");
}

} // namespace
} // namespace ember
