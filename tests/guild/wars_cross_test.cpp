/*
 * Exercises the cross-server arena from its pure formulas up to its screen: rank rewards, gains,
 * the order of opponents, an attack, the honour shop, the ranking and the replays. The screen
 * tests play the "late" account against the sandbox server. They open the arena either on figures
 * written in the test or on the sandbox's own getCbList reply, then tap widgets and check texts,
 * toasts and the requests that went out. Canned replies and refusals are set before the tap that
 * asks for them.
 */
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "features/guild/wars/cross_arena.h"
#include "features/guild/wars/cross_rules.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules/population.h"
#include "support/client_test.h"

namespace ember {
namespace {

using testing::SizeIs;

TEST(CrossRules, RewardsServersAndGainsFollowTheirFormulas) {
    // Each row is rank, score and the honour expected. A score adds to the rank's share: rank 11
    // earns 1060 with a score of 0, as the screen test below shows, and 1560 with 2600.
    const std::tuple<Amount, Amount, Amount> rewards[] = {
        {10, 3000, 2100}, {11, 2600, 1560}, {100, 0, 390}, {1, 0, 2000}, {13, 0, 1000}, {50, 2500, 1040}};
    for (const auto& [rank, score, honour] : rewards)
        EXPECT_EQ(cross::rankReward(rank, score), honour) << rank;
    // A plain remainder by 1000 would give 1 for 10001, so its 0 is a case of its own.
    EXPECT_EQ(cross::serverNumber(10001), 0);
    EXPECT_EQ(cross::serverNumber(2005), 5);
    // An even pair gains 16. With 400 points more on the first side the gain is 30, with 400 fewer
    // it is 3, and seven levels up or down give 29 and 9.
    const std::tuple<int, Amount, Amount> gains[] = {
        {40, 1500, 16}, {40, 1900, 30}, {40, 1100, 3}, {47, 1500, 29}, {33, 1500, 9}};
    for (const auto& [level, score, gain] : gains) EXPECT_EQ(cross::winGain(level, score, 40, 1500), gain);
    // The index decides first, so 4 leads. At the same index the higher zhanli wins, which puts 3
    // last with 10, and the tie at 90 falls to the lower uid, 1 before 2.
    std::vector<CrossEntry> opponents{{.uid = 3, .zhanli = 10, .index = 2},
                                      {.uid = 2, .zhanli = 90, .index = 2},
                                      {.uid = 1, .zhanli = 90, .index = 2},
                                      {.uid = 4, .zhanli = 5, .index = 1}};
    sortOpponents(opponents);
    Texts order;
    for (const CrossEntry& each : opponents) order.push_back(toText(each.uid));
    EXPECT_THAT(order, ElementsAre("4", "1", "2", "3"));
}

// Hands the arena screen its figures directly, so a test controls the standing without a getCbList
// request from the screen.
class CrossArenaTest : public ClientTest {
protected:
    CrossArenaTest() { start("late"); }

    // This name hides the base class's open, so a test here cannot open a dialog by its name
    // without qualifying the call.
    void open(CrossArena arena) {
        kit().screens.switchTo(route::CrossServerWar{std::move(arena)});
        settle();
    }
    void openFromSandbox() { open(CrossArena::read(ask("getCbList"))); }
};

TEST_F(CrossArenaTest, TheStandingAndTheOpponentsShowTheirFigures) {
    CrossEntry my{.sid = 2005, .zhanli = 800, .index = 10, .times = 2, .honor = 700};
    // The figures pick the edge cases of a row: sid 10001 shows as server 0, a score of 0 drops
    // the score text, and the player's own level with an equal score gives the even gain of 16.
    CrossEntry theirs{.uid = 20001,
                      .ulv = game().user.ulv,
                      .uname = "远客",
                      .sid = 10001,
                      .zhanli = 900,
                      .score = 0,
                      .index = 11};
    open({{theirs}, my});
    const std::string own = text("rich_own");
    EXPECT_THAT(own, HasSubstr("(5服)"));
    EXPECT_THAT(own, HasSubstr("排名:10 排名奖励:荣誉*1100"));
    EXPECT_EQ(text("lbl_times"), "今日剩余挑战次数：2");
    EXPECT_EQ(text("lbl_cross_honor"), "700");
    const std::string row = text("rich_info");
    EXPECT_THAT(row, HasSubstr("(0服)"));
    EXPECT_THAT(row, Not(HasSubstr("积分:")));
    EXPECT_THAT(row, HasSubstr("排名:11 排名奖励:荣誉值1060"));
    EXPECT_EQ(text("lbl_gain"), "16积分");

    // With no attempts left the screen answers by itself, and no doCbPvp leaves the client.
    my.times = 0;
    open({{theirs}, my});
    tap("btn_attack");
    EXPECT_THAT(toasts(), ElementsAre("剩余挑战次数不足"));
    EXPECT_THAT(sent("doCbPvp"), IsEmpty());
}

TEST_F(CrossArenaTest, AFightHidesTheScreenAndReadsTheStandingAgain) {
    // A won fight that leaves the score as it was tells a gain of 0.
    const Amount weakest = sandbox::computerNamed(server().realm, "桃花朵朵");
    open({{{.uid = weakest, .ulv = 28, .uname = "桃花朵朵"}}, {.score = 1500, .times = 1}});
    // Answers the request that the screen makes after the fight. The score equals the 1500 it
    // opened with, hence the gain of 0, while the attempts fall from 1 to 0.
    replyWith("getCbList", R"([1,[],{"score":1500,"times":0}])");
    tap("btn_attack");
    EXPECT_THAT(sent("doCbPvp"), ElementsAre("[" + toText(weakest) + "]"));
    EXPECT_FALSE(shows("lbm_cross_score")) << "the screen hides while the fight plays";
    ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
    wait(2);
    // The result stays up until it is touched; only then does the arena come back.
    touch({320, 568});
    ASSERT_TRUE(waitUntil([this] { return shows("lbm_cross_score"); }));
    settle();
    // The arena was opened on given figures, so this one request is the one made after the fight.
    EXPECT_THAT(sent("getCbList"), SizeIs(1));
    EXPECT_THAT(toasts(), Contains("跨服积分+0"));
    EXPECT_EQ(text("lbl_times"), "今日剩余挑战次数：0");
}

TEST_F(CrossArenaTest, TheShopExchangesHonourForItsGoods) {
    openFromSandbox();
    tap("btn_tab_shop");
    EXPECT_TRUE(shows("pnl_shop"));
    EXPECT_FALSE(shows("pnl_fight"));
    EXPECT_EQ(picture("btn_tab_shop"), "res/ui/button/btn_105.png");
    const int level = game().user.ulv;
    EXPECT_THAT(texts(), Contains("强化石*" + toText(level)));

    // Item 7 is counted so that the test can show that the exchange leaves it alone: the price
    // comes off the arena's own honour label.
    const Amount honour = std::stoll(text("lbl_cross_honor")), stones = game().items.getItemCount(3);
    const Amount held = game().items.getItemCount(7);
    tap("btn_buy#2");
    EXPECT_THAT(alert(), ElementsAre("荣誉兑换", "确定消耗500荣誉兑换强化石*" + toText(level)));
    tap("btn_yes");
    EXPECT_THAT(sent("buyHonorShop"), ElementsAre("[3]")) << "the item's id, as the row shows it";
    EXPECT_EQ(game().items.getItemCount(3), stones + level);
    EXPECT_EQ(text("lbl_cross_honor"), toText(honour - 500));
    EXPECT_EQ(game().items.getItemCount(7), held) << "the arena's honour is its own figure";

    // The honour falls by what the server says it took, after the goods.
    replyWith("buyHonorShop", R"([1,{"itemid":15,"count":2},90])");
    const Amount books = game().items.getItemCount(15);
    tap("btn_buy#1");
    tap("btn_yes");
    EXPECT_EQ(game().items.getItemCount(15), books + 2);
    // 500 for the stones and the 90 named in the reply make 590.
    EXPECT_EQ(text("lbl_cross_honor"), toText(honour - 590));

    refuse("buyHonorShop", "今日已兑换");
    tap("btn_buy#1");
    tap("btn_yes");
    EXPECT_THAT(toasts(), Contains("今日已兑换"));
    // A refusal takes nothing, so the label still stands at 590 below the start.
    EXPECT_EQ(text("lbl_cross_honor"), toText(honour - 590));

    // Without the honour, nothing is asked.
    open({{}, {.honor = 50}});
    tap("btn_tab_shop");
    forgetRequests();
    tap("btn_buy#1");
    EXPECT_THAT(toasts(), Contains("荣誉值不足"));
    EXPECT_THAT(alert(), IsEmpty());
}

TEST_F(CrossArenaTest, TheRankingAndTheDefencesOpenTheirLists) {
    openFromSandbox();
    tap("btn_rank");
    EXPECT_THAT(sent("getCbRand"), SizeIs(1));
    EXPECT_TRUE(isOpen("PvpRank"));
    EXPECT_EQ(text("lbl_title"), "跨服排行榜");
    kit().dialogs.closeDialog("PvpRank");
    tap("btn_replay");
    EXPECT_THAT(sent("getCbistoryList"), SizeIs(1));
    EXPECT_TRUE(isOpen("PvpReplayList"));
    refuse("getCbRand", "排行榜未开放");
    kit().dialogs.closeDialog("PvpReplayList");
    tap("btn_rank");
    EXPECT_THAT(toasts(), Contains("排行榜未开放"));

    // Refreshing replaces the opponents, never the standing.
    const std::string times = text("lbl_times");
    // The empty list takes the attack button away, while the 0 attempts in the same reply must not
    // reach the label.
    replyWith("getCbList", R"([1,[],{"times":0,"score":1,"honor":1}])");
    tap("btn_refresh");
    EXPECT_FALSE(shows("btn_attack"));
    EXPECT_EQ(text("lbl_times"), times);
}

} // namespace
} // namespace ember
