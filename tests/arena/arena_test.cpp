/*
 * Plays the arena screen: entering it, refreshing the opponents, the countdown, and challenges
 * that are won, refused or broken. Tests that need exact numbers script the getPvp reply, while
 * the others let the sandbox keep the score and compare the screen with it. A challenge hides the
 * screen, and once the fight's result is closed the standing is asked for again, so a scripted
 * second getPvp reply decides what the player sees afterwards. The fixture's finishFight carries a
 * test over that gap.
 */
#include "arena_test.h"

#include "contracts/fight.h"
#include "kit/z_order.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "sandbox/rules/arena.h"
#include "sandbox/rules/population.h"

namespace ember {

// Waits for the result, gives it two seconds, closes it with a touch, and takes the score label as
// the sign that the arena is back. The assertions here leave only this function when they fail;
// the calling test goes on.
void ArenaTest::finishFight() {
    ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
    wait(2);
    touch({320, 568});
    ASSERT_TRUE(waitUntil([this] { return shows("lbm_score"); }));
    settle();
}

namespace {

// Built for the edge cases: the strongest come first, two have the same power, numbers come partly
// as text, item 31 is awarded twice, and the countdown has only two seconds left.
constexpr const char* threeOpponents = R"([1, [
    {"uid": 20003, "uname": "丙", "ujob": 3, "sex": 1, "ulv": 40, "zhanli": 500, "index": 9, "score": 1500},
    {"uid": 20002, "uname": "乙", "cname": "G", "ujob": 2, "sex": 2, "ulv": 40, "zhanli": "500", "index": 7,
     "score": "1500"},
    {"uid": 9000, "uname": "甲", "ujob": 1, "sex": 1, "ulv": "40", "zhanli": 100, "index": 3, "score": 1500}],
    {"times": 3, "score": 1500, "index": 12, "zhanli": 777, "ulv": 40,
     "awards": [{"itemid": 31, "count": 2}, {"itemid": 31, "count": 4}]},
    {"tsleft": 2, "open": 0, "opents": 3, "pvpend": 90061}])";

TEST_F(ArenaTest, ShowsTheStandingAndTheOpponentsByPowerWithTheirPreviews) {
    replyWith("getPvp", threeOpponents);
    enterArena();
    EXPECT_EQ(screen(), "pvpUI");
    EXPECT_THAT(sent("getAllItem"), ElementsAre("{}")) << "the reputation count is read anew";
    EXPECT_EQ(text("lbl_power"), "777");
    EXPECT_EQ(text("lbl_rank"), "12");
    EXPECT_EQ(text("lbm_score"), "1500");
    EXPECT_EQ(text("lbl_honor"), std::to_string(game().items.getItemCount(item::reputation)));
    // Of the two entries for item 31 the later one counts: 4, neither the first 2 nor the sum 6.
    // Reputation has no entry at all and shows 0.
    EXPECT_EQ(text("lbl_addBox"), "*4");
    EXPECT_EQ(text("lbl_addReputation"), "*0");
    // Sorted from weak to strong, so the list is the reverse of the reply. The gains are alike
    // because all three opponents have the player's own score of 1500.
    EXPECT_THAT(all("rich_info"),
                ElementsAre("甲\n战力:100\n积分:胜+17,负-5", "乙[G]\n战力:500\n积分:胜+17,负-5",
                            "丙\n战力:500\n积分:胜+17,负-5"));

    tap("img_head#1");
    EXPECT_THAT(toasts(), Contains("我是NPC,请不要点我"));
    // The second row is uid 20002. That this is the only card asked for also proves that the tap
    // on the computer player before it asked for none.
    tap("img_head#2");
    EXPECT_THAT(card->asked, ElementsAre(std::pair<Amount, std::string>{20002, ""}));
}

TEST_F(ArenaTest, TheRefreshReplacesOnlyTheOpponents) {
    replyWith("getPvp", threeOpponents);
    enterArena();
    // This reply differs in score, rank and countdown as well, so anything taken from it besides
    // the opponents would show below.
    replyWith("getPvp", R"([1, [], {"score": 2222, "index": 1, "zhanli": 1}, {"tsleft": 50}])");
    tap("btn_refresh");
    EXPECT_THAT(all("rich_info"), IsEmpty());
    EXPECT_EQ(text("lbm_score"), "1500");
    EXPECT_EQ(text("lbl_time"), "00:00:02");
}

TEST_F(ArenaTest, TheCountdownWrapsToFourHoursAndOneTimerServesEveryOpening) {
    replyWith("getPvp", threeOpponents);
    enterArena();
    EXPECT_EQ(text("lbl_time"), "00:00:02");
    // The values after each second: zero is still shown, and only the following second wraps to
    // four hours.
    Texts shown;
    for (int second = 0; second < 4; ++second) {
        wait(1);
        shown.push_back(text("lbl_time"));
    }
    EXPECT_THAT(shown, ElementsAre("00:00:01", "00:00:00", "04:00:00", "03:59:59"));

    tap("主城");
    replyWith("getPvp", R"([1, [], {"score": 1}, {"tsleft": 100}])");
    enterArena();
    wait(1);
    // 100 seconds less one. A timer left over from the first visit would count a second time and
    // show 00:01:38.
    EXPECT_EQ(text("lbl_time"), "00:01:39");
}

TEST_F(ArenaTest, AChallengeFightsAndReadsTheStandingAnew) {
    enterArena();
    const Amount before = sandbox::arena::scoreOf(server().realm, player().uid);
    EXPECT_EQ(text("lbm_score"), std::to_string(before));
    forgetRequests();
    tap("btn_attack#1");
    ASSERT_EQ(sent("pvp").size(), 1u);
    EXPECT_FALSE(shows("lbm_score")) << "the screen hides while the fight plays";
    finishFight();

    const Amount after = sandbox::arena::scoreOf(server().realm, player().uid);
    EXPECT_EQ(sent("getPvp").size(), 1u);
    EXPECT_EQ(text("lbm_score"), std::to_string(after));
    // Only a gain needs its sign written out, as a loss brings its own minus: 1500 to 1517 gives
    // "+17", 1500 to 1495 gives "-5".
    const std::string change = (after > before ? "+" : "") + std::to_string(after - before);
    EXPECT_THAT(toasts(), Contains("积分:" + change));
    EXPECT_EQ(player().today["pvp"], 1);
}

TEST_F(ArenaTest, WithoutChallengesLeftNoneStarts) {
    // Set in the sandbox before entering, so that the standing already says that no challenge is
    // left. The client must then refuse by itself, without sending the command.
    player().today["pvp"] = 5;
    enterArena();
    forgetRequests();
    tap("btn_attack#1");
    EXPECT_THAT(toasts(), Contains("剩余挑战次数不足"));
    EXPECT_THAT(sent("pvp"), IsEmpty());
}

TEST_F(ArenaTest, AWinPastTwelveHundredShowsThePlusAndRefreshesTheTasks) {
    const Amount weakest = sandbox::computerNamed(server().realm, "桃花朵朵");
    replyWith("getPvp", R"([1, [{"uid": )" + std::to_string(weakest) + R"(, "uname": "桃花朵朵", "ulv": 28}],
        {"times": 1, "score": 1190, "ulv": 80}, {"tsleft": 10}])");
    enterArena();
    // Meant for the reading after the fight. Going from 1190 to 1205 gives the +15 and passes
    // 1200.
    replyWith("getPvp", R"([1, [], {"times": 0, "score": 1205, "ulv": 80}, {"tsleft": 10}])");
    tap("btn_attack");
    // After the tap, so that the gift list found below must have been asked for once the fight was
    // under way.
    forgetRequests();
    finishFight();
    EXPECT_THAT(toasts(), Contains("积分:+15"));
    EXPECT_EQ(text("lbm_score"), "1205");
    EXPECT_THAT(commands(), Contains("getGiftInfoNew"));
}

TEST_F(ArenaTest, AFightThatFailsCountsAsNotWonAndTheStandingIsReadAnew) {
    replyWith("getPvp", threeOpponents);
    enterArena();
    // A reply that reports success but holds no fight log.
    replyWith("pvp", "[1]");
    tap("btn_attack#1");
    wait(1);
    EXPECT_FALSE(problems().empty()) << "the unreadable log is reported";
    engine().stage.scene().removeChildByTag(zorder::crash);
    ASSERT_THAT(alert(), Contains("很抱歉，战斗错误"));
    // The same standing as before, so the change comes to 1500 less 1500 and is told as a bare 0.
    replyWith("getPvp", threeOpponents);
    forgetRequests();
    tap("btn_close");
    settle();
    EXPECT_EQ(sent("getPvp").size(), 1u);
    EXPECT_THAT(toasts(), Contains("积分:0"));
    EXPECT_TRUE(shows("lbm_score"));
}

} // namespace
} // namespace ember
