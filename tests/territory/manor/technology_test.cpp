/*
 * Checks the list of technologies, the detail that opens over it, and the older dialog for raising
 * the home. The home and the technologies share one upgrade slot for the player's orders, so a
 * running upgrade locks the others. List and detail both follow the same countdown, and its end
 * must raise a level once, whichever of them is showing. Locks and caps follow from the home's
 * level in the map state, which therefore has to be set before the list opens.
 */
#include "features/territory/manor/technology.h"
#include "contracts/throne_home.h"
#include "home_fixture.h"

namespace ember {
namespace {

class HomeTechnology : public HomeDialogs {
protected:
    void openList() {
        openManagement();
        tap("btn_technology");
        settle();
        ASSERT_TRUE(isOpen("ThroneTechnology"));
    }
    /// The list over the map with these states, the home at level 3.
    void showList(std::vector<route::ScienceState> sciences, double manorLeft = -1) {
        // The home's level is also the cap for farming, hence the 3 in 农耕(1/3).
        mapState().manorLv = 3;
        kit().dialogs.showDialog(route::ThroneTechnology{std::move(sciences), manorLeft});
        settle();
    }
    territory::TechnologyList& list() { return kit().dialogs.get<territory::TechnologyList>(); }
};

TEST_F(HomeTechnology, ATechnologyIsRaisedWhileTheOthersWaitAndItsCancelGivesBackIronAndWood) {
    openList();
    EXPECT_TRUE(shows("Lv3家园"));
    EXPECT_TRUE(shows("1级科技"));
    tap("农耕(0/3)");
    ASSERT_TRUE(isOpen("ThroneTechnologyTip"));
    EXPECT_EQ(text("lbl_level"), "0/3");
    EXPECT_EQ(text("btn_upgrade"), "升级");
    tap("btn_upgrade");
    EXPECT_EQ(alert().front(), "科技升级");
    forgetRequests();
    answerYes();
    EXPECT_THAT(sent("upScienceLv"), ElementsAre("[100]"));
    EXPECT_THAT(toasts(),
                testing::IsSupersetOf(std::vector<std::string>{"科技升级成功", "木材-2000", "粮食-2000"}));
    EXPECT_EQ(stores().food, stocked - 2000);
    EXPECT_FALSE(widget("btn_upgrade").touchable);
    EXPECT_TRUE(list().onUpgrading());
    EXPECT_EQ(upkeep().raising, 1);
    tap("btn_close");

    tap("伐木(0/3)");
    EXPECT_EQ(text("btn_upgrade"), "无法升级") << "one upgrade at a time";
    tap("btn_close");
    tap("Lv3家园");
    EXPECT_EQ(text("btn_upgrade"), "无法升级") << "the home waits too";
    tap("btn_close");

    tap("农耕(0/3)");
    EXPECT_EQ(text("btn_upgrade"), "取消升级");
    tap("btn_upgrade");
    EXPECT_EQ(alert().front(), "取消升级");
    answerYes();
    EXPECT_THAT(sent("cancelUpLv"), ElementsAre("[100]"));
    // Half of the 2000 wood comes back, and no toast speaks of iron.
    EXPECT_THAT(toasts(), Contains("木材+1000"));
    EXPECT_THAT(toasts(), Not(Contains(HasSubstr("铁矿"))));
    EXPECT_EQ(text("btn_upgrade"), "升级");
    EXPECT_FALSE(list().onUpgrading());
    EXPECT_EQ(upkeep().raising, 0);
}

TEST_F(HomeTechnology, AnUpgradeThatEndsWhileOnlyTheListShowsIsFinishedOnce) {
    // Farming at level 1 and the home at level 3 both have two seconds left. When they end,
    // farming stands at 2 and the home at 4, which lifts farming's cap as well: 2/4.
    showList({{101, 2}, {201, -1}}, 2);
    EXPECT_TRUE(list().onUpgrading());
    wait(3);
    EXPECT_TRUE(shows("农耕(2/4)"));
    EXPECT_TRUE(shows("Lv4家园"));
    EXPECT_EQ(mapState().manorLv, 4);
    EXPECT_FALSE(list().onUpgrading());
    EXPECT_FALSE(shows("pnl_time"));
    tap("农耕(2/4)");
    EXPECT_EQ(text("lbl_level"), "2/4");
    EXPECT_EQ(text("btn_upgrade"), "升级");
    EXPECT_TRUE(widget("btn_upgrade").touchable);
    // Leaves time for a countdown started by the detail, which could finish the same upgrade a
    // second time.
    wait(2);
    EXPECT_EQ(mapState().manorLv, 4) << "the detail's countdown does not raise it again";
}

TEST_F(HomeTechnology, AnUpgradeThatEndsUnderItsDetailShowsTheNextLevelIdle) {
    showList({{101, 3}, {201, -1}});
    tap("农耕(1/3)");
    EXPECT_EQ(text("btn_upgrade"), "取消升级");
    EXPECT_EQ(text("lbl_countdown"), "00:00:03");
    wait(3.5);
    EXPECT_EQ(text("lbl_level"), "2/3");
    EXPECT_EQ(text("btn_upgrade"), "升级");
    EXPECT_TRUE(shows("pnl_idle"));
    tap("btn_close");
    EXPECT_TRUE(shows("农耕(2/3)"));
}

TEST_F(HomeTechnology, LockedAndCappedTechnologiesAreRefused) {
    // Set by hand because showList() fixes the home at level 3. At level 2 farming has reached its
    // cap, and marching is still locked.
    mapState().manorLv = 2;
    kit().dialogs.showDialog(route::ThroneTechnology{{{102, -1}, {200, -1}, {400, -1}}, -1});
    settle();
    EXPECT_TRUE(shows("(家园3级解锁)"));
    EXPECT_EQ(color("农耕(2/2)"), color::orange) << "farming at the home's level is capped";
    for (const char* icon : {"农耕(2/2)", "行军(0/2)"}) {
        tap(icon);
        EXPECT_THAT(toasts(), Contains("该科技不满足升级条件")) << icon;
        EXPECT_FALSE(isOpen("ThroneTechnologyTip")) << icon;
    }
}

TEST_F(HomeTechnology, TheHomeUpgradesWithoutACancelAndAtTheTopHasNoCost) {
    openList();
    tap("Lv3家园");
    EXPECT_EQ(text("lbl_level"), "3/8");
    // Raising the home sends its command at once, whereas a technology asks first.
    tap("btn_upgrade");
    EXPECT_THAT(sent("upManorLV"), ElementsAre("{}"));
    EXPECT_THAT(toasts(), testing::IsSupersetOf(std::vector<std::string>{"粮食-45000", "木材-45000"}));
    EXPECT_EQ(text("btn_upgrade"), "取消升级");
    EXPECT_GT(upkeep().upgradeUntil, 0);
    // The button carries the same words as for a technology, but for the home it answers with a
    // refusal.
    tap("btn_upgrade");
    EXPECT_THAT(toasts(), Contains("家园不能取消升级"));

    // The first closes the detail, the second the list beneath it.
    tap("btn_close");
    tap("btn_close");
    mapState().manorLv = 8;
    kit().dialogs.showDialog(route::ThroneTechnology{});
    settle();
    tap("Lv8家园");
    EXPECT_EQ(text("lbl_level"), "8/8");
    EXPECT_EQ(color("lbl_level"), color::red);
    EXPECT_EQ(text("rich_cost"), "您已经满级");
}

TEST_F(HomeTechnology, TheOlderUpgradeDialogStartsTheUpgradeAndCountsDown) {
    kit().dialogs.showDialog(route::ThroneUpgrade{ManorInfo{.mlv = 3}});
    settle();
    EXPECT_EQ(text("lbl_hp"), "HP:2500");
    EXPECT_EQ(text("lbl_food"), "200000/45000");
    EXPECT_EQ(text("lbl_need"), "无(满足升级需求)");
    tap("btn_upgrade");
    EXPECT_THAT(sent("upManorLV"), ElementsAre("{}"));
    EXPECT_EQ(text("lbl_need"), "正在升级中");
    // Stock stands on the left and price on the right: 200000 less 45000 leaves 155000, and the
    // price stays.
    EXPECT_EQ(text("lbl_food"), "155000/45000");
    EXPECT_EQ(text("lbl_time"), "01:30:00");
    wait(1);
    EXPECT_EQ(text("lbl_time"), "01:29:59");
    EXPECT_FALSE(widget("btn_upgrade").touchable);
}

} // namespace
} // namespace ember
