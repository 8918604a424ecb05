/*
 * Covers the three ways to a recruit or its fragments: the recruit dialog, the draw and the wish
 * pool. They all meet in the bag's count of partnerFragment, which decides the dialog's buttons
 * and has to follow the sandbox. The draw tests put their reply in place before the tap and then
 * check the timing of the circling, the slot it stops on and what the bag gained.
 */
#include "contracts/throne_home.h"
#include "model/fixed_tables.h"
#include "territory/mercenaries/roster_fixture.h"

namespace ember {
namespace {

/// Recruiting for fragments, the draw, and the wish pool that the recruit dialog leads to.
class RosterRecruit : public Roster {
protected:
    void openRecruit(Amount fragments) {
        holdItem(item::partnerFragment, fragments);
        // Unless the free recruit is marked as taken, btn_recruit would take it at once and not
        // open the dialog. The ASSERT at the end leaves only this helper, so the calling test runs
        // on after a failure.
        camp().freeRecruitTaken = true;
        openRoster();
        tap("btn_free");
        tap("btn_recruit");
        ASSERT_TRUE(isOpen("ThroneRecruit"));
    }
};

TEST_F(RosterRecruit, TheButtonsFollowTheFragmentsHeld) {
    // A recruit costs 500, so 499 must offer the fragment button and 500 the recruit button.
    for (const auto& [held, canRecruit] : {std::pair{499, false}, std::pair{500, true}}) {
        openRecruit(held);
        EXPECT_EQ(text("lbl_num"), std::to_string(held) + "/500");
        EXPECT_EQ(shows("btn_buy"), canRecruit) << held;
        EXPECT_EQ(shows("btn_buysuipian"), !canRecruit) << held;
        tap("btn_cancel");
        closeRoster();
    }
}

TEST_F(RosterRecruit, ARecruitSpendsThroughTheBagAndRefreshesTheRosterBehind) {
    openRecruit(700);
    forgetRequests();
    tap("btn_buy");
    EXPECT_THAT(commands(), ElementsAre("changePartnerBySuipian", "getMyPartnerInfo", "getNotUsePartner"));
    EXPECT_EQ(text("lbl_num"), "200/500");
    EXPECT_TRUE(shows("btn_buysuipian"));
    EXPECT_FALSE(shows("btn_buy"));
    EXPECT_EQ(player().items[item::partnerFragment], 200);
    tap("btn_close");
    EXPECT_EQ(text("btn_free"), "闲置(1)");
    // A reply that says more was spent than is held leaves none, never fewer.
    closeRoster();
    openRecruit(600);
    // 600 are held and the reply claims 900 spent, which would leave -300 without a floor at 0.
    replyWith("changePartnerBySuipian", R"([1,{"partnerid":1},900])");
    tap("btn_buy");
    EXPECT_EQ(game().items.getItemCount(item::partnerFragment), 0);
    EXPECT_EQ(text("lbl_num"), "0/500");
    toasts();
}

TEST_F(RosterRecruit, TheFragmentButtonOpensTheWishPoolWhoseFragmentWishesCountHere) {
    openRecruit(100);
    tap("btn_buysuipian");
    ASSERT_TRUE(isOpen("ThroneVow"));
    tap("btn_wish4");
    EXPECT_THAT(alert(), IsEmpty()) << "the day's first fragment wishes are free";
    EXPECT_THAT(toasts(), Contains("获得佣兵碎片*20"));
    tap("btn_close");
    EXPECT_EQ(text("lbl_num"), "120/500");
}

struct DrawCase {
    std::string reply;
    // Seconds from the tap until the circling stops. Three rounds of six slots and the way to the
    // prize, at a tenth of a second each: slot 3 takes 18 + 3 = 21 steps, or 2.1 seconds.
    double seconds;
    int slot;
    std::string toast;
    Amount fragments;
};

class RosterDraw : public Roster, public testing::WithParamInterface<DrawCase> {};

TEST_P(RosterDraw, CirclesThreeTimesAndStopsOnThePrize) {
    const DrawCase& drawn = GetParam();
    open("ThroneDraw");
    const Amount fragments = game().items.getItemCount(item::partnerFragment);
    replyWith("randPartner", drawn.reply);
    tap("btn_draw");
    // The checks fall 0.25 seconds before the stop and 0.15 after it, so a draw that ends too
    // early or too late fails.
    wait(drawn.seconds - 0.25);
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_FALSE(widget("btn_draw").touchable) << "no second draw while it circles";
    wait(0.4);
    EXPECT_THAT(toasts(), ElementsAre(drawn.toast));
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(picture("img_back" + std::to_string(slot)),
                  slot == drawn.slot ? "res/ui/images2/img_274.png" : "res/ui/images2/img_273.png");
    }
    EXPECT_EQ(text("btn_draw"), "确定");
    EXPECT_EQ(game().items.getItemCount(item::partnerFragment), fragments + drawn.fragments);
    // After a draw the button leads on to the recruit dialog, also at a later showing.
    tap("btn_close");
    open("ThroneDraw");
    tap("btn_draw");
    EXPECT_FALSE(isOpen("ThroneDraw"));
    EXPECT_TRUE(isOpen("ThroneRecruit"));
}

// The number in the reply is not the slot: 3 stops on slot 3, but 8 stops on slot 6. That second
// prize is a mercenary, so the toast names him and the fragments stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Prizes, RosterDraw,
    testing::Values(DrawCase{R"([1,3,{"itemid":55,"count":60},{}])", 2.1, 3, "获得碎片*60", 60},
                    DrawCase{R"([1,8,{"itemid":55,"count":0},{"partnerid":9,"mainp":3,"name":"阿丙"}])", 2.4,
                             6, "获得蓝色天赋的法师佣兵阿丙", 0}));

TEST_F(RosterRecruit, ARefusedDrawLetsThePlayerTryAgain) {
    open("ThroneDraw");
    // The refusal answers the first tap only; the second reaches the sandbox's own draw, and 3
    // seconds outlast the longest circling of 2.4.
    refuse("randPartner", "次数不足");
    tap("btn_draw");
    EXPECT_THAT(toasts(), ElementsAre("次数不足"));
    EXPECT_TRUE(widget("btn_draw").touchable);
    tap("btn_draw");
    wait(3);
    EXPECT_THAT(toasts(), Not(IsEmpty())) << "the sandbox draws";
}

} // namespace
} // namespace ember
