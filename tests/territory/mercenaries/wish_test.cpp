/*
 * Checks the daily wishes, first as plain price and amount rules and then through the wish dialog.
 * The dialog tests tap a wish, let the sandbox or a prepared reply answer, and compare labels,
 * toasts and the client's stores. Diamonds, fragments and the day's count are shared between
 * client and sandbox, so some checks look at both sides or open the dialog again.
 */
#include "contracts/throne_home.h"
#include "features/territory/mercenaries/rules.h"
#include "model/config_data.h"
#include "model/fixed_tables.h"
#include "territory/mercenaries/roster_fixture.h"

namespace ember {
namespace {

namespace mercenary = territory::mercenary;

TEST(WishPrices, RiseWithEachWishOfTheDay) {
    struct Case {
        int kind;
        Amount made, price, amount;
    };
    // At level 30.
    const Case cases[] = {{0, 0, 5, 30000}, {0, 1, 10, 31500}, {2, 4, 25, 36000}, {3, 0, 0, 20},
                          {3, 2, 0, 22},    {3, 3, 5, 23},     {3, 5, 15, 25}};
    // Kinds 0 and 2 cost 5 more with each wish made: after 4 the next costs 5 * 5 = 25. Kind 3 has
    // three free wishes first, so after 5 it costs 5 * (5 - 2) = 15. The amount grows by a
    // twentieth of the first one per wish: 30000 + 4 * 1500 = 36000, or 20 + 5 = 25 fragments.
    for (const Case& each : cases) {
        EXPECT_EQ(mercenary::wishPrice(each.kind, each.made), each.price) << each.kind << " " << each.made;
        EXPECT_EQ(mercenary::wishAmount(each.kind, each.made, 30), each.amount)
            << each.kind << " " << each.made;
    }
    // A count that the server cannot mean gives a large figure, not an overflow.
    constexpr Amount absurd = 297'237'575'406'453'396;
    // At 1500 more per wish the plain product would pass the range of a 64-bit integer, so the
    // rule has to bound it.
    EXPECT_GT(mercenary::wishAmount(0, absurd, 30), Amount{1} << 52);
    EXPECT_GT(mercenary::wishPrice(3, absurd), Amount{1} << 52);
}

/// The wish pool opened from the world map's button.
class WishPool : public Roster {
protected:
    void openPool() {
        if (screen() != "ThroneMap") openMap();
        tap("btn_vow");
        ASSERT_TRUE(isOpen("ThroneVow"));
    }
    /// The sandbox's next wish doubles nothing: its luck is set where the first throw misses the tenth.
    void withoutDoubling() { server().realm.world.dice.state = 1; }
};

TEST_F(WishPool, TheDaysFirstThreeFragmentWishesAreFreeAndTheFourthAsks) {
    openPool();
    const Amount diamonds = game().user.ug;
    // The label counts the free wishes left, not a price, until they are used up. The dice are set
    // again before each wish so that each starts from the same throw.
    for (const char* left : {"3", "2", "1"}) {
        EXPECT_EQ(text("lbl_cost4"), left);
        withoutDoubling();
        tap("btn_wish4");
        EXPECT_THAT(alert(), IsEmpty());
    }
    EXPECT_EQ(text("lbl_costTip4"), "花费:");
    EXPECT_EQ(game().user.ug, diamonds) << "free wishes cost nothing";
    EXPECT_THAT(toasts(), ElementsAre("获得佣兵碎片*20", "获得佣兵碎片*21", "获得佣兵碎片*22"));
    wait(2);
    tap("btn_wish4");
    // The first paid wish asks before it sends anything, so the dice are set only now, just ahead
    // of the confirming tap.
    EXPECT_THAT(alert(), ElementsAre("购买佣兵碎片", "确定消耗5钻石,购买佣兵碎片*23?"));
    withoutDoubling();
    tap("btn_yes");
    settle();
    EXPECT_THAT(toasts(), ElementsAre("获得佣兵碎片*23", "钻石-5"));
    EXPECT_EQ(game().user.ug, diamonds - 5);
    EXPECT_EQ(player().ug, diamonds - 5);
    EXPECT_EQ(game().items.getItemCount(item::partnerFragment), 20000 + 20 + 21 + 22 + 23);
    EXPECT_EQ(text("lbl_suipian"), std::to_string(20000 + 20 + 21 + 22 + 23));
    // The sandbox counts them for the day: the next opening starts where this one ended.
    tap("btn_close");
    openPool();
    // Four wishes are made by now, so the fifth costs 5 * (4 - 2) = 10.
    EXPECT_EQ(text("lbl_cost4"), "10");
}

TEST_F(WishPool, AMultipliedWishBringsWhatTheReplySays) {
    openPool();
    const Amount food = game().user.throneRes.food;
    // The reply carries the price 5, the amount 240000 and the factor 3. The amount is already
    // final: the stores grow by 240000, not by three times that.
    replyWith("buyWishAward", "[1,5,240000,3]");
    tap("btn_wish1");
    tap("btn_yes");
    settle();
    const std::string name = game().tables.cfgItem[71]["name"].text();
    EXPECT_THAT(toasts(), ElementsAre("暴击x3!", "获得" + name + "*240000", "钻石-5"));
    EXPECT_EQ(game().user.throneRes.food, food + 240000);
    EXPECT_EQ(text("lbl_food"), std::to_string(food + 240000));
    EXPECT_EQ(text("lbl_cost1"), "10");
}

TEST_F(WishPool, ARefusedWishChangesNothing) {
    openPool();
    const Amount diamonds = game().user.ug, wood = game().user.throneRes.wood;
    refuse("buyWishAward", "钻石不足");
    tap("btn_wish2");
    tap("btn_yes");
    settle();
    EXPECT_THAT(toasts(), ElementsAre("钻石不足"));
    EXPECT_EQ(game().user.ug, diamonds);
    EXPECT_EQ(game().user.throneRes.wood, wood);
    // A refused wish is not counted, so the price stays at that of the day's first.
    EXPECT_EQ(text("lbl_cost2"), "5");
}

TEST_F(WishPool, OnlyTheOpeningThatAskedHearsTheClose) {
    int closed = 0;
    // The callback belongs to this one opening. The next opening passes none, and the count
    // staying at 1 shows that the old one was dropped.
    kit().dialogs.showDialog(route::ThroneVow{{}, {lifetime, [&closed] { ++closed; }}});
    settle();
    tap("btn_close");
    EXPECT_EQ(closed, 1);
    // Wood away from the map: the stores grow, and no map is asked to show them.
    kit().dialogs.showDialog(route::ThroneVow{});
    settle();
    const Amount wood = game().user.throneRes.wood;
    replyWith("buyWishAward", "[1,5,100,1]");
    tap("btn_wish2");
    tap("btn_yes");
    settle();
    EXPECT_EQ(game().user.throneRes.wood, wood + 100);
    tap("btn_close");
    EXPECT_EQ(closed, 1);
    // The wish's toasts are read off without a comparison.
    toasts();
}

} // namespace
} // namespace ember
