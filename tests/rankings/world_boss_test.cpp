/*
 * Plays the world boss from both ends: tests write the sandbox's boss state directly, then open
 * the screen, fight, and read labels, toasts and sent commands. The state has to be set before the
 * screen opens or the fight starts, since both depend on it. Fights and replays run until the
 * fight service reports a result, which a touch then closes. The lists of damage and of past
 * fights are compared with the same sandbox state.
 */
#include "contracts/challenges.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "kit/view.h"
#include "model/user.h"
#include "sandbox/rules/standings.h"
#include "support/client_test.h"

namespace ember {
namespace {

class WorldBossTest : public ClientTest {
protected:
    WorldBossTest() { start("late"); }

    // Gives a reference into the running world, so an assignment through it changes what the
    // sandbox answers next.
    sandbox::WorldBossState& boss() {
        return sandbox::stateOf<sandbox::WorldBossState>(server().realm.world);
    }
    // Hands the figures over in the route itself, so the labels can be checked without preparing
    // the sandbox's boss.
    void show(MyBossInfo info) {
        kit().screens.switchTo(route::WorldBoss{info});
        settle();
    }
    /// Fights, and closes the result once it shows.
    void challenge() {
        tap("btn_challenge");
        // A failed ASSERT leaves only this helper, not the test that called it, so later
        // expectations of that test may fail as well.
        ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
        wait(2);
        touch({320, 568});
        ASSERT_TRUE(waitUntil([this] { return shows("btn_challenge"); }));
        settle();
    }
};

TEST_F(WorldBossTest, ShowsTheBossThatStandsAndTheEndOfTheChain) {
    show({.score = 1234, .index = 7, .id = 3, .lv = 40, .zhanli = 42000});
    EXPECT_EQ(text("lbl_bossName"), "三阶鬼王");
    EXPECT_EQ(text("lbl_bosslv"), "40");
    EXPECT_EQ(text("lbl_bosszhanli"), "42000");
    EXPECT_EQ(text("lbl_historyharm"), "1234");
    EXPECT_EQ(text("lbl_myrank"), "7");
    // The id is one past the tenth and last boss, so the name gives way to the closing text and
    // the figures to question marks.
    show({.id = 11});
    EXPECT_EQ(text("lbl_bossName"), "已全部被击杀");
    EXPECT_EQ(text("lbl_bosslv"), "??????");
    EXPECT_EQ(text("lbl_bosszhanli"), "??????");
}

TEST_F(WorldBossTest, TheWayInIsShutBelowLevel35) {
    // Levels 34 and 35 are the two sides of the limit. The refusal comes before any request, which
    // is why the second opening finds getMyBossInfo as the only command.
    game().user.ulv = 34;
    forgetRequests();
    open("WorldBoss");
    EXPECT_THAT(toasts(), Contains("人物等级35级开启世界BOSS"));
    EXPECT_THAT(commands(), IsEmpty());
    game().user.ulv = 35;
    open("WorldBoss");
    EXPECT_THAT(commands(), ElementsAre("getMyBossInfo"));
    EXPECT_EQ(screen(), "WorldBoss");
}

TEST_F(WorldBossTest, BeatingTheLastBossNamesItAndEndsTheChain) {
    // Ids count from 1 and the vector from 0, so boss 10 is bosses.at(9). Its power is cut to 1000
    // so that the player wins.
    boss().id = 10;
    boss().bosses.at(9).zhanli = 1000;
    boss().lastComputerFight = server().realm.now(); // no computer player strikes first
    open("WorldBoss");
    forgetRequests();
    challenge();
    EXPECT_THAT(sent("pvWb"), ElementsAre("{}"));
    EXPECT_THAT(toasts(), Contains("恭喜你战胜了十阶鬼王"));
    EXPECT_EQ(text("lbl_bossName"), "已全部被击杀");
}

TEST_F(WorldBossTest, ALostFightTellsWhetherTheBestDamageRose) {
    // Far more power than the player can beat: the fight is lost and the first boss still stands
    // afterwards.
    boss().bosses.at(0).zhanli = 50'000'000;
    const std::pair<Amount, const char*> cases[] = {{0, "恭喜你刷新了自己的历史最大伤害"},
                                                    {1'000'000'000, "很遗憾没能超过你的历史最大伤害"}};
    for (const auto& [best, told] : cases) {
        // Set anew in each pass, replacing whatever the previous fight left. Any damage beats a
        // best of 0, while a thousand million stays out of reach.
        boss().best[game().user.uid] = best;
        open("WorldBoss");
        challenge();
        EXPECT_THAT(toasts(), Contains(told)) << best;
        EXPECT_EQ(text("lbl_bossName"), "一阶鬼王");
    }
}

TEST_F(WorldBossTest, TheListsOpenAndComputerPlayersFightOnTheClock) {
    // Lets three fight intervals go by before the screen opens, so that computer players have
    // fights to list.
    passTime(3 * boss().fightEvery);
    open("WorldBoss");
    forgetRequests();
    tap("btn_rank");
    EXPECT_THAT(sent("getPvwbRand"), ElementsAre("{}"));
    EXPECT_TRUE(wasAskedFor("PvpRank") || isOpen("PvpRank"));
    kit().dialogs.closeDialog("PvpRank");
    EXPECT_FALSE(ask("getPvwbRand")[1].items().empty());

    tap("btn_hero");
    EXPECT_THAT(sent("getPvwbList"), ElementsAre("{}"));
    ASSERT_TRUE(isOpen("CvcReplay"));
    // Asks the list itself for its row count, which must match the fights the sandbox keeps.
    EXPECT_EQ(Ui(kit().dialogs.built("CvcReplay")->root()).list("list_fights").rowCount(),
              boss().fights.size());
    EXPECT_FALSE(shows("lbl_empty"));
}

TEST_F(WorldBossTest, TheDamageRankingHoldsTheFightsFoughtBeforeTheFirstLook) {
    // No time is passed here, unlike in the test above, and both lists must still have rows.
    open("WorldBoss");
    tap("btn_rank");
    ASSERT_TRUE(isOpen("PvpRank"));
    EXPECT_EQ(text("lbl_title"), "伤害排行榜");
    EXPECT_THAT(text("rich_info#1"), HasSubstr("伤害量:"));
    tap("btn_close");
    tap("btn_hero");
    EXPECT_FALSE(shows("lbl_empty"));
}

TEST_F(WorldBossTest, AFightOfTheListIsWatchedAgainAndTheListComesBack) {
    boss().bosses.at(0).zhanli = 50'000'000;
    open("WorldBoss");
    challenge();
    // New fights go to the back of the sandbox's list, while the dialog shows them first. The
    // damage is copied now so that the last check can tell whether the replay added a fight.
    const Amount damage = boss().fights.back().damage;
    tap("btn_hero");
    // The newest fight comes first.
    ASSERT_FALSE(all("rich_fight").empty());
    EXPECT_EQ(all("rich_fight")[0], game().user.uname + " 挑战了一阶鬼王，造成伤害" + toText(damage));
    forgetRequests();
    tap("btn_watch#1");
    EXPECT_THAT(sent("pvwbReplay"), ElementsAre(Value::list({boss().fights.back().logid}).dump()));
    ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
    EXPECT_FALSE(shows("list_fights")) << "the list hides while the replay plays";
    wait(2);
    touch({320, 568});
    // Closing the replay's result must bring the hidden list back.
    ASSERT_TRUE(waitUntil([this] { return shows("list_fights"); }));
    EXPECT_EQ(boss().fights.back().damage, damage) << "a replay is no fight";
}

TEST_F(WorldBossTest, AnEmptyListSaysSoAndAnExpiredReplayIsAToast) {
    kit().dialogs.showDialog(route::CvcReplay{{}, 6});
    settle();
    EXPECT_TRUE(shows("lbl_empty"));
    // The logid is made up for this entry and belongs to no recorded fight, so watching it must
    // end in the toast with the list still on show.
    kit().dialogs.showDialog(
        route::CvcReplay{{BossFight{.uname = "某人", .id = 2, .score = 9, .logid = 404}}, 6});
    settle();
    EXPECT_FALSE(shows("lbl_empty"));
    tap("btn_watch");
    // The toast follows the server's answer, so it is waited for before its text is compared.
    EXPECT_TRUE(waitUntil([this] { return !toasts().empty(); }));
    EXPECT_THAT(toasts(), Contains("录像已过期"));
    EXPECT_TRUE(shows("list_fights"));
}

} // namespace
} // namespace ember
