/*
 * Stateless lookups and countdown steps for the garrison and catapult dialogs; the caller keeps
 * the seconds left and passes them in at each tick.
 */
#include "features/territory/war/garrison_rules.h"

#include <algorithm>
#include <array>

namespace ember::territory {
namespace {

constexpr std::array<int, 5> intervals{120, 100, 80, 60, 40};
constexpr std::array<int, 5> bonuses{40, 60, 80, 100, 120};

std::size_t levelIndex(int level) {
    return static_cast<std::size_t>(std::clamp(level, 1, 5) - 1);
}

} // namespace

double ownerChangeTick(double left, double step) {
    if (left <= 1) return left;
    return std::max(0.0, left - step);
}

int catapultInterval(int level) {
    return intervals.at(levelIndex(level));
}

bool catapultTick(double& left, int level) {
    // From 1 it still falls to 0 and returns true; the next call finds 0, restarts at 120 for
    // level 1 and returns false.
    if (left > 0) {
        left -= 1;
        return true;
    }
    left = catapultInterval(level);
    return false;
}

int highestCatapult(int hallLevel) {
    if (hallLevel < 2) return 1;
    if (hallLevel < 4) return 2;
    if (hallLevel < 6) return 3;
    if (hallLevel < 8) return 4;
    return 5;
}

int castleBonus(int level) {
    return bonuses.at(levelIndex(level));
}

} // namespace ember::territory
