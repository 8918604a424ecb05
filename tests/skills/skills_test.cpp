/*
 * Tests the dialogs that choose, order and upgrade skills, using the skills the "late" account has
 * learned. The fixture fetches these itself and the tests pass them to the dialogs in the routes.
 * The loadouts live in the user and change only when the server agrees, so a test sets one, taps,
 * and compares it with what was sent.
 */
#include "contracts/skills.h"

#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/user.h"
#include "support/client_test.h"

namespace ember {
namespace {

class SkillsTest : public ClientTest {
protected:
    SkillsTest() {
        start("late");
        rows = ask("getskill")[1].listOf<LearnedSkill>();
        // The fixture's own getskill would otherwise count in the tests that check whether a
        // dialog asks for it.
        forgetRequests();
    }
    void show(const auto& route) {
        kit().dialogs.showDialog(route);
        settle();
    }
    void startAutomatic() {
        tap("btn_auto");
        tap("btn_yes");
    }
    int id(int rank) { return rows.at(rank).id; }

    LearnedSkills rows;
};

TEST_F(SkillsTest, ALoadoutKeepsItsHolesAndARefusalChangesNothing) {
    User& user = game().user;
    // A hole is sent, and then kept in the user, as 11 plus the job number instead of 0.
    const int empty = 11 + user.ujob;
    user.userPvbSkill = {id(0)};
    // The 2 is the place to fill, counted from 0: the new skill lands third and the hole before it
    // stays.
    show(route::SkillSelect{4, 2, {rows[0], rows[1]}});
    tap("btn_change");
    const Loadout expected{id(0), empty, id(1), empty, empty, empty};
    EXPECT_THAT(sent("setPvbSkill"), ElementsAre("[\"" + join(expected, ",") + "\"]"));
    EXPECT_EQ(user.userPvbSkill, expected);
    EXPECT_THAT(toasts(), Contains("技能修改成功"));

    show(route::SkillSelect{4, 2, rows, id(1)});
    refuse("setPvbSkill", "不行");
    tap("btn_remove");
    wait(0.3);
    EXPECT_THAT(toasts(), Contains("不行"));
    EXPECT_EQ(user.userPvbSkill, expected);
}

TEST_F(SkillsTest, AJobNumberFromTheServerAsksForItsSkillsWithoutOverflowing) {
    game().user.ujob = 1000000000;
    // No skills are given, so the dialog asks for them by id. The ids begin at ten times the job,
    // here 10000000000, which needs more than 32 bits.
    show(route::SkillSelect{4, 2, {}});
    ASSERT_THAT(sent("getskill"), testing::SizeIs(1));
    EXPECT_THAT(sent("getskill")[0], testing::HasSubstr("10000000000,10000000001,"));
}

TEST_F(SkillsTest, ASkillAboveTheHerosLevelHasNoButtons) {
    game().user.ulv = 4;
    show(route::SkillNew{{rows[1]}});
    EXPECT_TRUE(shows("人物等级5级开启"));
    EXPECT_FALSE(shows("btn_upgrade"));
}

TEST_F(SkillsTest, TheArenaListSwapsAndKeepsItsLoadoutOnARefusal) {
    // A reference, so each check reads the loadout as it stands after the tap.
    Loadout& arena = game().user.userPvpSkill;
    arena = {id(0), id(1)};
    open("SkillPvp");
    for (const char* button : {"btn_up", "btn_reset"}) {
        // Both buttons are refused first and must leave the loadout alone; the taps after the loop
        // are granted.
        refuse("setPvpSkill", "不行");
        tap(button);
        wait(0.3);
        EXPECT_EQ(arena, (Loadout{id(0), id(1)}));
    }
    tap("btn_up");
    wait(0.3);
    EXPECT_EQ(arena[0], id(1));
    tap("btn_reset");
    EXPECT_EQ(arena, Loadout{});
}

TEST_F(SkillsTest, AutomaticUpgradingSpendsTheBooksHeldAndReopeningShowsTheGain) {
    holdItem(item::skillBook, 3);
    show(route::SkillUpgrade{rows[0]});
    startAutomatic();
    wait(3);
    EXPECT_EQ(sent("upskilllv").size(), 3);
    EXPECT_EQ(game().items.getItemCount(item::skillBook), 0);
    tap("btn_close");
    // Progress without a new level doesn't fetch the list on closing. The row passed next is the
    // old one, and the dialog still shows the gain.
    EXPECT_THAT(sent("getskill"), IsEmpty());
    show(route::SkillUpgrade{rows[0]});
    EXPECT_EQ(text("lbl_progress"), "75/100");
}

TEST_F(SkillsTest, ATapOrANewLevelStopsAutomaticUpgrading) {
    holdItem(item::skillBook, 20);
    game().user.userPvpSkill = {0, id(0)};
    show(route::SkillUpgrade{rows[0], 2});
    startAutomatic();
    wait(0.6);
    // Pausing asks for no confirmation, and it holds: two seconds later the count is still 1.
    tap("暂停升级");
    EXPECT_THAT(alert(), IsEmpty());
    wait(2);
    EXPECT_EQ(sent("upskilllv").size(), 1);

    startAutomatic();
    wait(5);
    // One request before the pause and four after it. The run ends at the new level with 15 books
    // left.
    EXPECT_EQ(sent("upskilllv").size(), 5);
    EXPECT_EQ(game().items.getItemCount(item::skillBook), 20 - 5) << "a book for every upgrade";
    // The next level of a skill has the next id, so a loadout that holds the skill must follow.
    EXPECT_EQ(game().user.userPvpSkill, (Loadout{0, id(0) + 1}));
    tap("btn_close");
    EXPECT_EQ(sent("getskill").size(), 1);
}

} // namespace
} // namespace ember
