/*
 * Follows a recruit through the idle tab: taken for free, marked by the guide, then hired or
 * dismissed for fragments. Recruits are either won by tapping or put straight into the sandbox's
 * camp, and the client learns of those when the roster next opens. The dismissal tests also need
 * umid above 30 before that opening, or the button is not there. Fragments and gear are checked in
 * the bag, since that is where a dismissal's reply ends up.
 */
#include "contracts/throne_home.h"
#include "features/territory/mercenaries/rules.h"
#include "model/fixed_tables.h"
#include "territory/mercenaries/roster_fixture.h"

namespace ember {
namespace {

/// The idle tab: the free first recruit, hiring, dismissing and the recruit entry.
class RosterIdle : public Roster {
protected:
    /// A recruit of that quality in the sandbox, not yet hired.
    Amount addRecruit(int quality) {
        // Taking the id from the realm's own counter and moving it on keeps it from being given
        // out again.
        const Amount id = server().realm.world.nextId++;
        camp().recruits.push_back({.partnerid = id, .mainp = 2, .name = "阿乙", .quality = quality});
        return id;
    }
};

TEST_F(RosterIdle, TheFreeRecruitShowsMarkedUntilItIsHired) {
    openRoster();
    tap("btn_free");
    EXPECT_EQ(text("btn_free"), "闲置(0)");
    forgetRequests();
    tap("btn_recruit");
    // A recruit reloads both lists after its own command, so the new unit shows without reopening
    // the roster.
    EXPECT_THAT(commands(), ElementsAre("changePartnerBySuipian", "getMyPartnerInfo", "getNotUsePartner"));
    EXPECT_THAT(toasts(), Contains("招募成功"));
    EXPECT_EQ(text("btn_free"), "闲置(1)");
    EXPECT_EQ(player().items[item::partnerFragment], 20000) << "the first one is free";
    EXPECT_TRUE(roster().checkGuideIcon("getMerchire"));
    closeRoster();
    openRoster();
    EXPECT_TRUE(roster().checkGuideIcon("getMerchire")) << "every rebuild marks it again";
    tap("btn_hire");
    EXPECT_THAT(alert(), ElementsAre("提示", "确定要雇佣这个佣兵吗？"));
    tap("btn_yes");
    settle();
    EXPECT_THAT(toasts(), Contains("雇佣成功"));
    // The three partners from the start, the hired one and the hero make five, while the sandbox's
    // partners below are four because the hero is not among them.
    EXPECT_EQ(text("btn_defense"), "防守(5)");
    EXPECT_EQ(text("btn_free"), "闲置(0)");
    EXPECT_EQ(player().partners.size(), 4u);
    EXPECT_FALSE(roster().checkGuideIcon("getMerchire"));
    // Later recruits go through the recruit dialog.
    tap("btn_recruit");
    EXPECT_TRUE(isOpen("ThroneRecruit"));
}

TEST_F(RosterIdle, TheGrowthTasksGuideOpensTheIdleTabWithTheRecruitEntryMarked) {
    openRoster();
    EXPECT_TRUE(shows("lbl_freeTip"));
    closeRoster();
    // The dialog is opened by its route here, not by the map's button. This way it starts on the
    // idle tab with the recruit entry marked and without the tip and the free count.
    kit().dialogs.showDialog(route::ThroneDefense{{}, {}, {}, false, true});
    settle();
    EXPECT_EQ(picture("btn_free"), "res/ui/button/btn_105.png");
    EXPECT_TRUE(roster().checkGuideIcon("getMercFree"));
    EXPECT_FALSE(shows("lbl_freeTip"));
    EXPECT_FALSE(shows("lbl_freeNum"));
    tap("btn_recruit");
    EXPECT_FALSE(roster().checkGuideIcon("getMercFree"));
    EXPECT_FALSE(roster().checkGuideIcon("other")) << "a key without a control";
}

TEST_F(RosterIdle, DismissingNeedsThirtyBossesAndGivesTheFragmentsOfTheQuality) {
    addRecruit(6);
    // The two values sit on either side of the limit: 30 still hides the button and 31 shows it.
    // The loop ends on 31, which the dismissal below relies on.
    for (const auto& [umid, shown] : {std::pair{30, false}, std::pair{31, true}}) {
        game().user.umid = umid;
        openRoster();
        tap("btn_free");
        EXPECT_EQ(shows("btn_decompose"), shown) << umid;
        closeRoster();
    }
    openRoster();
    const Amount fragments = game().items.getItemCount(item::partnerFragment);
    tap("btn_decompose");
    EXPECT_THAT(alert(),
                ElementsAre("佣兵解雇",
                            "您即将解雇不朽天赋的佣兵阿乙,佣兵解雇后将成为灵魂碎片,装备保留.是否确定解雇?\n"
                            "获得碎片:x14100"));
    tap("取消");
    EXPECT_THAT(sent("breakPartner"), IsEmpty()) << "the first button keeps it";
    tap("btn_decompose");
    tap("解雇");
    EXPECT_THAT(toasts(), ElementsAre("解雇", "分解成功,获得14100碎片"));
    EXPECT_EQ(game().items.getItemCount(item::partnerFragment), fragments + 14100);
    EXPECT_EQ(player().items[item::partnerFragment], fragments + 14100);
    EXPECT_EQ(text("btn_free"), "闲置(0)");
}

TEST_F(RosterIdle, GearOfADismissedMercenaryThatTheBagDidNotKnowComesBackOnce) {
    game().user.umid = 40;
    const Amount id = addRecruit(1);
    // A piece from the bag lends its ceid and etype, so the invented piece is new only by its eid.
    const Equip known = game().items.userEquips().begin()->second;
    const std::string piece = R"({"eid":987654,"ceid":)" + std::to_string(known->ceid.number()) +
                              R"(,"etype":)" + std::to_string(known->etype) + R"(,"euser":)" +
                              std::to_string(id) + R"(,"euser2":1,"lv":1,"star":1})";
    openRoster();
    const int inBag = game().items.bagNum();
    // The reply names the same piece twice, and the bag may grow by one only.
    replyWith("breakPartner", R"([1,{"itemid":55,"count":100},[)" + piece + "," + piece + "]]");
    tap("btn_free");
    tap("btn_decompose");
    tap("解雇");
    const Equip returned = game().items.find(987654);
    ASSERT_NE(returned, nullptr);
    // Coming back clears euser, which held the dismissed unit's id, but leaves euser2 at 1.
    EXPECT_EQ(returned->euser, 0);
    EXPECT_EQ(returned->euser2, 1);
    EXPECT_EQ(game().items.bagNum(), inBag + 1) << "counted once, although the reply names it twice";
    toasts();
}

} // namespace
} // namespace ember
