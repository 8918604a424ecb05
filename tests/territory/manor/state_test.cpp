/*
 * Checks the dialog on the home's condition: fire, repair, walls, protection, warnings, hostility
 * and bounties. Tests that begin with openState() go through the map and the sandbox's own home,
 * so they can compare stores and upkeep on both sides. Those that use showState() hand the dialog
 * chosen fields and leave the sandbox's home as it is, which suits countdowns and limits; if they
 * go on to a command, they set its reply themselves.
 */
#include "contracts/territory.h"
#include "contracts/throne_home.h"
#include "features/territory/manor/manor_state.h"
#include "home_fixture.h"

namespace ember {
namespace {

class HomeStateDialog : public HomeDialogs {
protected:
    void openState() {
        openManagement();
        tap("btn_state");
        settle();
        ASSERT_TRUE(isOpen("ThroneState"));
    }
    /// The dialog over the map with a home of level 3 and these fields.
    void showState(ManorInfo manor, std::vector<double> warnings = {}, bool wanted = false) {
        // Overwrites any level passed in. Level 3 fixes the tops that the tests count on: 2500
        // points and 5 walls.
        manor.mlv = 3;
        kit().dialogs.showDialog(route::ThroneState{manor, std::move(warnings), wanted});
        settle();
    }
};

TEST_F(HomeStateDialog, ABurningHomeIsPutOutThenRepairedAndTheRepairCoolsDown) {
    openState();
    EXPECT_EQ(text("lbl_life"), "1700/2500");
    EXPECT_EQ(percent("bar_life"), 68);
    EXPECT_EQ(text("btn_service"), "灭火");
    EXPECT_EQ(text("lbl_defence"), "3/5");
    EXPECT_EQ(text("lbl_boss"), "40/100");
    EXPECT_TRUE(shows("btn_protect"));
    EXPECT_FALSE(shows("btn_warn"));
    EXPECT_FALSE(shows("btn_wanted"));
    const Amount iron = stores().iron;

    forgetRequests();
    // The service button changes its work with the state. While the home burns it puts out the
    // fire, at once and without a question; after that it offers the repair, which asks first.
    tap("btn_service");
    EXPECT_THAT(commands(), ElementsAre("outfire"));
    EXPECT_THAT(toasts(), Contains("铁矿-5000"));
    EXPECT_EQ(stores().iron, iron - 5000);
    EXPECT_EQ(upkeep().fire, 0);
    EXPECT_EQ(text("btn_service"), "维修");

    // A repair restores up to 350 points: 1700 becomes 2050, and half an hour of cooldown begins.
    tap("btn_service");
    EXPECT_THAT(alert(), ElementsAre("维修", "确定消耗5000木材维修家园350城防值?"));
    answerYes();
    EXPECT_THAT(toasts(), Contains("木材-5000"));
    EXPECT_EQ(text("lbl_life"), "2050/2500");
    EXPECT_EQ(home().manorhp, 2050);
    EXPECT_EQ(text("btn_service"), "00:30:00");
    EXPECT_FALSE(widget("btn_service").touchable);
    wait(1);
    EXPECT_EQ(text("btn_service"), "00:29:59");
}

TEST_F(HomeStateDialog, ARepairOfTheLastPointsNamesOnlyThoseAndStopsAtTheTop) {
    // With 100 points missing, the question names 100 and not the usual 350, and the sum must stop
    // at 2500 instead of reaching 2750. The reply is set by hand because the sandbox's own home
    // has other points.
    showState({.manorhp = 2400, .fire = 0, .def = 5});
    tap("btn_service");
    EXPECT_THAT(alert(), ElementsAre("维修", "确定消耗5000木材维修家园100城防值?"));
    replyWith("repairManor", "[1,5000]");
    answerYes();
    EXPECT_EQ(text("lbl_life"), "2500/2500");
    EXPECT_FALSE(shows("btn_service")) << "a home at full points has no service button";
    EXPECT_FALSE(shows("btn_defence")) << "nor walls at their cap";
}

TEST_F(HomeStateDialog, AFireDuringTheRepairCooldownWaitsForItsEnd) {
    // The cooldown goes before the fire: the button counts down and is locked, and offers to put
    // out the fire once the two seconds are over.
    showState({.manorhp = 1000, .repairleft = 2, .fire = 1});
    EXPECT_EQ(text("btn_service"), "00:00:02");
    EXPECT_FALSE(widget("btn_service").touchable);
    wait(1);
    EXPECT_EQ(text("btn_service"), "00:00:01");
    EXPECT_FALSE(widget("btn_service").touchable);
    wait(1.5);
    EXPECT_EQ(text("btn_service"), "灭火");
    EXPECT_TRUE(widget("btn_service").touchable);
}

TEST_F(HomeStateDialog, AWallIsMendedAndItsCooldownBoughtOff) {
    openState();
    const Amount wood = stores().wood, diamonds = game().user.ug;
    tap("btn_defence");
    EXPECT_EQ(alert().front(), "修复城墙");
    EXPECT_THAT(alert().back(), HasSubstr("40000"));
    answerYes();
    EXPECT_THAT(sent("repairDef"), ElementsAre("{}"));
    EXPECT_EQ(stores().wood, wood - 40000);
    EXPECT_EQ(text("lbl_defence"), "4/5");
    EXPECT_EQ(text("btn_defence"), "05:00:00");

    // Unlike the service button, the wall's button can still be tapped during its cooldown, and
    // then offers to buy off the wait.
    tap("btn_defence");
    EXPECT_THAT(alert(), ElementsAre("清除修理冷却", "确定消耗50钻石清除修理城墙家园的冷却时间?"));
    answerYes();
    EXPECT_EQ(game().user.ug, diamonds - 50);
    EXPECT_EQ(text("btn_defence"), "修理");
    EXPECT_EQ(upkeep().defUntil, 0);
}

TEST_F(HomeStateDialog, ProtectionTakesTheProtectionItemWhenOneIsHeldElseDiamonds) {
    for (const Amount held : {1, 0}) {
        holdItem(78, held);
        // Undoes the round before: a running protection or its cooldown would keep the button from
        // offering protection again.
        sandbox::endProtection(realm(), player());
        upkeep().protectCdUntil = 0;
        // As the protection item's card opens it.
        game().services.get<TerritoryService>().openHomeState();
        settle();
        const Amount diamonds = game().user.ug;
        tap("btn_protect");
        EXPECT_EQ(alert().front(), "开启保护");
        EXPECT_THAT(alert().back(), HasSubstr(held ? "x1" : "200"));
        answerYes();
        EXPECT_EQ(mapState().protect, 1);
        EXPECT_THAT(toasts(), Contains(held ? "家园保护-1" : "钻石-200"));
        EXPECT_EQ(count(78), 0);
        EXPECT_EQ(game().user.ug, held ? diamonds : diamonds - 200);
        EXPECT_TRUE(sandbox::isProtected(realm(), player()));
        kit().dialogs.closeDialog("ThroneState");
    }
}

TEST_F(HomeStateDialog, ACooldownOfZeroDoesNotEndARunningProtection) {
    mapState().protect = 1;
    // A cooldown of 0 arrives along with two seconds of protection. It must not pass for a
    // cooldown that has just ended, which would lift the map's flag too early.
    showState({.protect = 1, .manorhp = 2500, .def = 5, .protectleft = 2, .cdtleft = 0});
    EXPECT_EQ(text("lbl_protectcaption"), "剩余保护时间:");
    wait(1);
    EXPECT_EQ(text("lbl_protect"), "00:00:01");
    EXPECT_EQ(mapState().protect, 1);
    EXPECT_FALSE(shows("btn_protect"));
    wait(1.2);
    EXPECT_TRUE(shows("btn_protect"));
}

TEST_F(HomeStateDialog, TheProtectionCooldownCountsDownAndLiftsTheFlag) {
    mapState().protect = 1;
    // No protection is left but the map's flag is still set; the first tick of the cooldown has to
    // lift it.
    showState({.manorhp = 2500, .def = 5, .protectleft = 0, .cdtleft = 2});
    EXPECT_EQ(text("lbl_protectcaption"), "剩余冷却时间:");
    wait(1);
    EXPECT_EQ(mapState().protect, 0);
    EXPECT_EQ(text("lbl_protect"), "00:00:01");
    wait(2);
    EXPECT_FALSE(shows("pnl_protect"));
    EXPECT_TRUE(shows("btn_protect"));
}

TEST_F(HomeStateDialog, TheEarliestWarningCountsDownAndHostilityWearsOff) {
    // The smallest of the warnings counts, 120 and not the first one, 300. When it ends the button
    // goes, although the other would have had time left.
    showState({.manorhp = 2500, .def = 5, .hate = 1}, {300, 120});
    EXPECT_EQ(text("lbl_warn"), "00:02:00");
    wait(121);
    EXPECT_FALSE(shows("btn_warn"));
    EXPECT_EQ(text("lbl_boss"), "1/100");
    // 601 seconds have now passed and the single point of hostility is gone; the next 600 must not
    // take it below 0.
    wait(480);
    EXPECT_EQ(text("lbl_boss"), "0/100");
    wait(600);
    EXPECT_EQ(text("lbl_boss"), "0/100");
}

TEST_F(HomeStateDialog, ASecondShowingOfAnotherHomeTakesAwayTheFireAndTheShield) {
    showState({.protect = 1, .manorhp = 1000, .fire = 1, .def = 1}, {30}, true);
    // Held across the second showing, so this relies on the dialog keeping its nodes when it is
    // shown again.
    Node& picture = Ui(kit().dialogs.get<territory::ManorState>().root()).node("img_home");
    EXPECT_EQ(picture.children().size(), 2);
    showState({.manorhp = 2500, .def = 5});
    EXPECT_TRUE(picture.children().empty());
    EXPECT_FALSE(shows("btn_warn"));
    EXPECT_FALSE(shows("btn_wanted"));
    EXPECT_EQ(text("lbl_boss"), "0/100");
    // Gives a countdown left over from the first home the time to write its values over the new
    // ones.
    wait(1);
    EXPECT_EQ(text("lbl_life"), "2500/2500");
}

TEST_F(HomeStateDialog, TheRowsToggleTheirRules) {
    openState();
    tap("pnl_defence");
    EXPECT_TRUE(shows("pnl_tip"));
    EXPECT_THAT(text("rich_tip"), HasSubstr("4:提升家园等级能增加城墙数量的上限."));
    tap("pnl_defence");
    EXPECT_FALSE(shows("pnl_tip"));
    tap("pnl_boss");
    // The rules close by a tap on themselves as well as by a second tap on their row.
    tap("pnl_tip");
    EXPECT_FALSE(shows("pnl_tip"));
    EXPECT_TRUE(problems().empty());
}

TEST_F(HomeStateDialog, TheBountyButtonListsOnlyThoseOnThePlayerInRedWithoutAPosition) {
    // Added before the dialog opens, since the bounty button shows only for a home that has one on
    // it.
    prisons().bounties.push_back({player().uid, 5000002, 900, "01-05 10:00"});
    openState();
    ASSERT_TRUE(shows("btn_wanted"));
    tap("btn_wanted");
    EXPECT_THAT(sent("getWantedInfo"), ElementsAre("{}"));
    ASSERT_TRUE(isOpen("ThroneWanted"));
    EXPECT_EQ(text("lbl_reward"), "赏金:900");
    EXPECT_FALSE(shows("lbl_reward#2")) << "the computer players' bounties are left out";
    EXPECT_EQ(color("lbl_name"), color::red);
    EXPECT_FALSE(shows("btn_position"));
}

TEST_F(HomeStateDialog, AnUpkeepAnsweredWithoutWhatItCostBooksNothingAndSaysSo) {
    for (const auto& [command, button] : std::initializer_list<std::pair<const char*, const char*>>{
             {"repairManor", "btn_service"}, {"repairDef", "btn_defence"}, {"openProtect", "btn_protect"}}) {
        SCOPED_TRACE(command);
        // Chosen so that all three buttons offer their work: no fire, points and walls below their
        // tops, no protection and no cooldown.
        showState({.manorhp = 2000, .fire = 0, .def = 3});
        const ThroneRes before = stores();
        const Amount diamonds = game().user.ug;
        tap(button);
        // The tap merely asks; the command goes out with the yes, so the reply can still be set
        // here.
        replyWith(command, "[1]");
        answerYes();
        EXPECT_THAT(toasts(), Contains("服务器错误"));
        // Reading the problems also empties them, so each round finds exactly its own.
        EXPECT_THAT(problems(),
                    ElementsAre(HasSubstr(std::string("the reply to ") + command + " does not fit")));
        EXPECT_EQ(stores().wood, before.wood);
        EXPECT_EQ(stores().iron, before.iron);
        EXPECT_EQ(game().user.ug, diamonds);
        EXPECT_EQ(text("lbl_life"), "2000/2500");
        EXPECT_EQ(text("lbl_defence"), "3/5");
        kit().dialogs.closeDialog("ThroneState");
    }
}

} // namespace
} // namespace ember
