/*
 * Takes the shell through offering and activating a suit, with a full suit of kind 3 worn from the
 * start. activate() sets the counters on the server, lets the offer be caught in offered and
 * accepts it, and the outcome is added to results. The VIP row allows 2 free and 5 bought
 * activations, so the used count decides whether the next one is free, paid or over the limit of
 * 7.
 */
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "model/item_store.h"
#include "model/prices.h"
#include "model/user.h"
#include "shell/shell_test.h"

namespace ember {
namespace {

class SuitTest : public ShellTest {
protected:
    SuitTest() {
        start("mid");
        // Needs the game that start() makes, so it can't come earlier.
        catchDialog(offered);
        client().tables.cfgVip.put(game().user.vip.number(),
                                   *Value::parse(R"({"tzfree": "2", "tzbuy": "5"})"));
        for (const int slot : suitSlots) wear(slot, 3);
    }

    void wear(int slot, int suit) {
        // Suit 3 in slot 1 gives eid 31 and level 41.
        const EquipId eid = 10 * suit + slot;
        game().items.addEquipToBag(std::make_shared<EquipRecord>(
            EquipRecord{.eid = eid, .etype = slot, .euser = 1, .lv = 40 + slot, .ismain = suit}));
        game().items.setWorn(hero, slot, eid);
    }

    /// Opens the offer with these counters on the server, and takes it up.
    void activate(int used, int waiting = 0) {
        replyWith("checkTzinf", "[1, 0, " + toText(used) + ", " + toText(waiting) + "]");
        shell().tryActiveSuit(lifetime, [this](bool activated) { results.push_back(activated); });
        settle();
        offered.onActivate();
        settle();
    }

    // In the order used, free ones left, bought ones: with 2 free, 5 used reads {5, 0, 3}.
    std::array<int, 3> counters() {
        const User& user = game().user;
        return {user.userSuitActivated, user.userSuitFreeActivate, user.userSuitBuyActivate};
    }

    route::EquipSuitActivate offered;
    std::vector<bool> results;
};

TEST_F(SuitTest, OnlyAFullSuitIsOffered) {
    shell().tryActiveSuit(lifetime, [this](bool activated) { results.push_back(activated); });
    EXPECT_EQ(offered.level, 41);
    EXPECT_EQ(offered.suitName, "鸡蛇套装");
    EXPECT_THAT(results, IsEmpty());
    // Choosing to fight answers false; until then the offer stays without an answer.
    offered.onFight();

    // One piece of another suit is enough: the next attempt answers false without a choice being
    // made, though the server is still asked.
    wear(etype::belt, 4);
    shell().tryActiveSuit(lifetime, [this](bool activated) { results.push_back(activated); });
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_THAT(commands(), ElementsAre("checkTzinf", "checkTzinf"));
}

TEST_F(SuitTest, AFreeActivationCountsOnlyWhenTheServerGrantsIt) {
    refuse("activeTz", "套装不完整");
    activate(1);
    // The refusal leaves the counters as the server gave them. The granted request then moves the
    // last free one over to the used ones.
    EXPECT_THAT(counters(), ElementsAre(1, 1, 0));
    EXPECT_THAT(toasts(), ElementsAre("套装不完整"));

    activate(1);
    EXPECT_THAT(counters(), ElementsAre(2, 0, 0));
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(SuitTest, BeyondTheFreeOnesThePlayerIsAskedToPay) {
    activate(5);
    EXPECT_THAT(alert(), ElementsAre("免费激活次数不足", "是否用20钻石购买更多激活机会？"));
    tap("放弃");
    EXPECT_THAT(counters(), ElementsAre(5, 0, 3));
    EXPECT_THAT(sent("activeTz"), IsEmpty());

    activate(5);
    tap("购买");
    EXPECT_THAT(counters(), ElementsAre(6, 0, 4));
    EXPECT_THAT(sent("activeTz"), ElementsAre("{}"));

    activate(7);
    EXPECT_THAT(toasts(), ElementsAre("已达套装激活上限"));
    // Giving up answered false and buying true; at the limit there is a toast but no answer.
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(SuitTest, AnUnusedActivationIsUsedFirst) {
    // An activation is still waiting, so it is used although 7 is already the limit, and no new
    // one is requested.
    activate(7, 1);
    EXPECT_THAT(alert(), Contains("您上次的套装激活状态还未使用，点击确定使用上次激活状态进入战斗？"));
    tap("确定");
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(sent("activeTz"), IsEmpty());
}

TEST(Prices, RiseInSteps) {
    // The pairs mark the steps: 2 costs 10 and 3 already 20. At 50 the price is 250, and 51 gives
    // 0.
    for (const auto& [bought, price] : std::map<int, int>{
             {2, 10}, {3, 20}, {5, 20}, {6, 40}, {10, 80}, {20, 150}, {30, 250}, {50, 250}, {51, 0}})
        EXPECT_EQ(suitActivationPrice(bought), price) << bought;
    for (const auto& [bought, price] : std::map<int, int>{{1, 50}, {2, 100}, {4, 100}, {5, 150}, {10, 250}})
        EXPECT_EQ(mapSweepPrice(bought), price) << bought;
}

} // namespace
} // namespace ember
