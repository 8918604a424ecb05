/*
 * Checks the festival rules as plain functions, without a client: level bands of the draw pools,
 * sectors and angles of the wheel, the magpie bar, and the cheers and visitor kinds of the
 * suitors. The cases sit mostly on either side of a limit.
 */
#include <gtest/gtest.h>

#include "features/activities/festival/rules.h"

namespace ember::festival {
namespace {

// Bands are five levels wide, start at 5 and stop at 100: level 30 gives 30 and 35 in pool 0 and
// 35 and 40 in pool 1, while 98 falls back to 95. A ten-fold draw takes the higher level of the
// pair.
TEST(FestivalRules, PoolLevelsFollowThePlayerAndStopAtTheTop) {
    struct Case {
        int level;
        std::array<int, 2> first, second;
    };
    for (const Case& each :
         {Case{1, {5, 10}, {10, 15}}, Case{3, {5, 10}, {10, 15}}, Case{30, {30, 35}, {35, 40}},
          Case{98, {95, 100}, {100, 100}}, Case{100, {100, 100}, {100, 100}}}) {
        EXPECT_EQ(poolLevels(0, each.level), each.first) << each.level;
        EXPECT_EQ(poolLevels(1, each.level), each.second) << each.level;
        EXPECT_EQ(tenDrawLevel(0, each.level), each.first[1]) << each.level;
        EXPECT_EQ(tenDrawLevel(1, each.level), each.second[1]) << each.level;
    }
    // Levels are rounded up to a multiple of five, and an exact multiple stays.
    EXPECT_EQ(drawnBand(1), 5);
    EXPECT_EQ(drawnBand(5), 5);
    EXPECT_EQ(drawnBand(6), 10);
}

TEST(FestivalRules, TheWheelStopsInsideThePrizesSectorAndAnUnknownPrizeInTheFirst) {
    EXPECT_EQ(sectorOf(16), 0);
    EXPECT_EQ(sectorOf(41), 7);
    EXPECT_EQ(sectorOf(999), 0);
    // Eight sectors of 45 degrees: 7 * 45 + 44 is 359. The offset is capped at 44, so 99 in sector
    // 2 gives 90 + 44 = 134 and does not run into the next sector.
    EXPECT_EQ(targetAngle(0, 0), 0);
    EXPECT_EQ(targetAngle(7, 44), 359);
    EXPECT_EQ(targetAngle(2, 99), 134);
}

TEST(FestivalRules, TheMagpieBarHasAFloorAndTheLastStageStays) {
    // 20 of 500 is 4 percent, raised to the floor of 10. A stage past the last uses the last
    // threshold, so 2500 of 5000 at stage 3 gives 50.
    EXPECT_EQ(magpiePercent(20, 0), 10);
    EXPECT_EQ(magpiePercent(250, 0), 50);
    EXPECT_EQ(magpiePercent(3000, 1), 100);
    EXPECT_EQ(nextStage(3), 2);
    EXPECT_EQ(magpiePercent(2500, 3), 50);
}

TEST(FestivalRules, OnlyAGainAboveTheBarOfItsChoiceCheersAsItsOwn) {
    struct Case {
        int choice;
        Amount gain;
        std::string_view cheer;
    };
    for (const Case& each :
         {Case{1, 450, "回眸一笑→▽→"}, Case{1, 451, "一眼万年●<(￣︶￣)>●"}, Case{2, 450, "回眸一笑→▽→"},
          Case{2, 451, "一见钟情<(￣▽￣)> ..."}, Case{3, 5000, "回眸一笑→▽→"}, Case{3, 5001, "一见倾心(☆_☆)"},
          Case{3, 900, "回眸一笑→▽→"}})
        EXPECT_EQ(choiceCheer(each.choice, each.gain), each.cheer) << each.choice << " " << each.gain;
    EXPECT_TRUE(isVisitorKind(1));
    EXPECT_TRUE(isVisitorKind(4));
    EXPECT_FALSE(isVisitorKind(0));
    EXPECT_FALSE(isVisitorKind(5));
}

} // namespace
} // namespace ember::festival
