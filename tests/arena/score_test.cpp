/*
 * Checks the arena's arithmetic and ordering with worked numbers: plain values go in and the
 * results are compared directly. No client or game is started, and no state passes from one test
 * to the next.
 */
#include <gtest/gtest.h>

#include "features/arena/score.h"
#include "features/arena/tiers.h"

namespace ember::arena {
namespace {

TEST(ArenaScore, PreviewsTheGainAndTheLossOfAFight) {
    struct Case {
        Amount score;
        int level;
        Amount opponentScore;
        int opponentLevel;
        Amount gain, loss;
    };
    // The rows with equal scores and levels show the share that is lost; the second and third add
    // unequal opponents, where beating the stronger one pays 38 and losing to it costs 3.
    const Case cases[] = {
        // Divided by ten, not multiplied by 0.1: 0.1 * 3 would be a little more than 0.3, and the loss 6.
        {1500, 40, 1500, 40, 17, 5},
        {2000, 40, 1800, 45, 8, 16},
        {1000, 30, 1200, 30, 38, 3},
        // Just below 1800 the loss counts four tenths; from 1800 on all of it.
        {1799, 40, 1799, 40, 14, 6},
        {1800, 40, 1800, 40, 14, 14},
        // Below 400 nothing is lost: the row reads "-0".
        {399, 40, 399, 40, 63, 0},
    };
    for (const Case& each : cases) {
        const ScorePreview preview = scoreALG(each.score, each.level, each.opponentScore, each.opponentLevel);
        EXPECT_EQ(preview.gain, each.gain) << each.score << " against " << each.opponentScore;
        EXPECT_EQ(preview.loss, each.loss) << each.score << " against " << each.opponentScore;
    }
}

TEST(ArenaScore, AScoreOfNothingPreviewsNothingRatherThanInfinity) {
    EXPECT_EQ(scoreALG(0, 40, 1500, 40).gain, 0);
    EXPECT_EQ(scoreALG(1500, 40, 0, 40).loss, 0);
    EXPECT_EQ(scoreALG(0, 40, 0, 40).gain, 0);
}

TEST(ArenaScore, OpponentsGoByPowerThenRankThenUid) {
    // Out of order on purpose: 4 leads by its power of 10 in spite of rank 9, 1 precedes the other
    // two by rank, and 2 precedes 3 by uid alone.
    std::vector<ArenaOpponent> opponents{{.uid = 3, .zhanli = 50, .index = 2},
                                         {.uid = 2, .zhanli = 50, .index = 2},
                                         {.uid = 1, .zhanli = 50, .index = 1},
                                         {.uid = 4, .zhanli = 10, .index = 9}};
    sortOpponents(opponents);
    std::vector<Amount> uids;
    for (const auto& each : opponents) uids.push_back(each.uid);
    EXPECT_EQ(uids, (std::vector<Amount>{4, 1, 2, 3}));
}

TEST(ArenaScore, TheCountdownWrapsToFourHoursAndANegativeOneStands) {
    // Zero is a step of its own: 1 goes to 0, and the next step goes to 14400, which is 4 * 60 *
    // 60.
    const std::pair<Amount, Amount> steps[] = {{2, 1}, {1, 0}, {0, 14400}, {-3, -3}};
    for (const auto& [from, to] : steps) EXPECT_EQ(nextCountdown(from), to) << from;
}

TEST(ArenaScore, TheAwardsNameReputationAndTheLastBox) {
    // Item 8 carries the reputation. Of the two boxes, 44 comes last, so its 7 counts, not the 2
    // of item 31 or their sum.
    const AwardCounts counts = awardCounts({{31, 2}, {8, 5}, {44, 7}});
    EXPECT_EQ(counts.reputation, 5);
    EXPECT_EQ(counts.boxes, 7);
    EXPECT_EQ(awardCounts({{31, 3}}).reputation, 0);
}

TEST(ArenaTiers, EachStageShowsTheOpenTiersAndTheOneCountingDown) {
    const std::pair<int, std::size_t> stages[] = {{0, 8}, {1, 9}, {2, 12}, {5, 12}};
    for (const auto& [stage, rows] : stages) EXPECT_EQ(shownTiers(std::min(stage, lastStage)), rows) << stage;
}

} // namespace
} // namespace ember::arena
