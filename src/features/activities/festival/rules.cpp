/*
 * Holds the arithmetic and lookups behind the festival dialogs, with no state that changes between
 * calls. The level functions build on one another, from `levelBase` through `poolLevels` to
 * `tenDrawLevel`, and `nextStage` supplies the index for the stage tables.
 */
#include "features/activities/festival/rules.h"

#include <algorithm>

#include "model/config_data.h"

namespace ember::festival {
namespace {

constexpr int topLevel = 100;
constexpr int levelStep = 5;
constexpr int lowestMagpiePercent = 10;
constexpr int visitorKinds = 4;

int capped(int level) {
    return std::min(level, topLevel);
}

} // namespace

// Rounds down to a multiple of 5: 37 gives 35, while 3 gives 0 and is raised to 5.
int levelBase(int playerLevel) {
    return std::max(playerLevel / levelStep * levelStep, levelStep);
}

// At level 37 pool 0 offers 35 and 40, and pool 1 offers 40 and 45. At 98 the cap makes both
// levels of pool 1 100.
std::array<int, 2> poolLevels(int pool, int playerLevel) {
    const int base = levelBase(playerLevel);
    if (pool == 0) return {base, capped(base + levelStep)};
    return {capped(base + levelStep), capped(base + 2 * levelStep)};
}

int tenDrawLevel(int pool, int playerLevel) {
    return poolLevels(pool, playerLevel)[1];
}

// Rounds up, unlike `levelBase`: 41 gives 45, and 45 stays 45.
int drawnBand(int lv) {
    return (lv + levelStep - 1) / levelStep * levelStep;
}

int sectorOf(int itemid) {
    const auto found = std::ranges::find(wheelPrizes, itemid);
    return found == wheelPrizes.end() ? 0 : static_cast<int>(found - wheelPrizes.begin());
}

int targetAngle(int sector, int roll) {
    return sector * sectorDegrees + std::clamp(roll, 0, sectorDegrees - 1);
}

const std::array<RewardItem, 3>& stageRewards() {
    static const std::array<RewardItem, 3> rewards{
        {{.itemid = 55, .count = 5}, {.itemid = 54, .count = 5}, {.itemid = 4, .count = 5}}};
    return rewards;
}

// The clamp keeps the result a valid index, 0 to 2, even when all three stages are reached.
int nextStage(int reached) {
    return std::clamp(reached, 0, static_cast<int>(stageThresholds.size()) - 1);
}

double magpiePercent(Amount allfly, int reached) {
    const auto threshold = static_cast<double>(stageThresholds[static_cast<std::size_t>(nextStage(reached))]);
    return std::clamp(static_cast<double>(allfly) * 100 / threshold, double{lowestMagpiePercent}, 100.0);
}

// The bounds are strict, so a gain of exactly 450 gets the last line.
std::string_view choiceCheer(int choice, Amount gain) {
    if (choice == 3 && gain > 5000) return "一见倾心(☆_☆)";
    if (choice == 2 && gain > 450) return "一见钟情<(￣▽￣)> ...";
    if (choice == 1 && gain > 450) return "一眼万年●<(￣︶￣)>●";
    return "回眸一笑→▽→";
}

bool isVisitorKind(int kind) {
    return kind >= 1 && kind <= visitorKinds;
}

} // namespace ember::festival
