/*
 * Checks two functions that need no running client: chooseDaily, which picks two entries of the
 * daily list, and rewardPieceText, which words an equipment reward. The choices run through a
 * table of cases whose names are printed on failure.
 */
#include <gmock/gmock.h>

#include "features/activities/task_grow.h"

namespace ember {
namespace {

// A stat of 2 marks a task as claimable.
GiftList dailyList(std::vector<std::pair<int, int>> gidsAndStats, int task1, int task2) {
    GiftList list;
    for (const auto& [gid, stat] : gidsAndStats) list.daily.push_back({.gid = gid, .stat = stat});
    list.task1 = task1;
    list.task2 = task2;
    return list;
}

// x and y hold the gids expected at the chosen indexes, not the indexes. They differ from gid1 and
// gid2 where a guild task takes the second place.
struct Case {
    const char* what;
    GiftList list;
    int x, y, gid1, gid2;
};

TEST(DailyChoice, OffersThePositionsOrTheClaimableAndMakesRoomForTheGuildTask) {
    // Positions count from 1: task1 = 3 and task2 = 1 pick the third entry, 30001, and the first,
    // 29001.
    const Case cases[] = {
        {"the two positions", dailyList({{29001, 1}, {18001, 1}, {30001, 1}}, 3, 1), 30001, 29001, 30001,
         29001},
        {"one position twice: the one before", dailyList({{29001, 1}, {18001, 1}, {30001, 1}}, 2, 2), 18001,
         29001, 18001, 29001},
        {"the first twice: the one after", dailyList({{29001, 1}, {18001, 1}}, 1, 1), 29001, 18001, 29001,
         18001},
        {"two claimable, highest gid first", dailyList({{3001, 2}, {29001, 1}, {18001, 2}}, 2, 2), 18001,
         3001, 18001, 3001},
        {"one claimable at the first position", dailyList({{29001, 2}, {18001, 1}, {30001, 1}}, 1, 3), 29001,
         30001, 29001, 30001},
        {"one claimable elsewhere", dailyList({{29001, 1}, {18001, 1}, {30001, 2}}, 1, 2), 30001, 29001,
         30001, 29001},
        {"a guild task beside them", dailyList({{29001, 1}, {18001, 1}, {4001, 1}}, 1, 2), 29001, 4001, 29001,
         18001},
        {"positions beyond the list", dailyList({{29001, 1}, {18001, 1}}, 7, -1), 29001, 18001, 29001, 18001},
    };
    for (const Case& each : cases) {
        const DailyChoice choice = chooseDaily(each.list);
        // Both indexes are optional and are dereferenced below.
        ASSERT_TRUE(choice.x && choice.y) << each.what;
        EXPECT_EQ(each.list.daily[*choice.x].gid, each.x) << each.what;
        EXPECT_EQ(each.list.daily[*choice.y].gid, each.y) << each.what;
        EXPECT_EQ(choice.gid1, each.gid1) << each.what;
        EXPECT_EQ(choice.gid2, each.gid2) << each.what;
    }
}

TEST(RewardPieceText, BandsTheLevelAndNamesSocketsQualityAndKind) {
    const Lang tr;
    // Levels are shown by band: 72 reads 70, 33 reads 35, and 0 reads 1.
    EXPECT_EQ(rewardPieceText(tr, {.etype = 1, .lv = 72, .star = 3}), "获得70级紫色武器");
    EXPECT_EQ(rewardPieceText(tr, {.etype = 8, .lv = 0, .star = 0}), "获得1级白色衣服");
    EXPECT_EQ(rewardPieceText(tr, {.etype = 2, .lv = 33, .star = 4, .advp = 12, .sock = 2}),
              "获得35级带2孔神器头盔");
    // Neither this kind nor this star has a name, so only the level remains.
    EXPECT_EQ(rewardPieceText(tr, {.etype = 9, .lv = 10, .star = 7}), "获得10级");
}

} // namespace
} // namespace ember
