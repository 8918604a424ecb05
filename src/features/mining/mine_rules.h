#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "core/value.h"

/// The numbers of mining that the client works out for itself.
namespace ember::mining {

/// A shovel grows back every this many seconds, on the dig screen.
constexpr int shovelSeconds = 120;
/// The countdown after a reset of the dig map.
constexpr Amount resetSeconds = 7200;

/// 120 up to level 30, then 30 more every five levels, at most 300.
constexpr int shovelCap(int level) {
    constexpr int base = 120, step = 30, most = 300, from = 30;
    return level <= from ? base : std::min(most, base + step * ((level - from) / 5));
}

constexpr int highestToolLevel = 12;

/// Iron sand to raise the tool from `level` to the next; none at the top.
constexpr std::optional<Amount> upgradeCost(int level) {
    constexpr std::array<Amount, highestToolLevel - 1> costs{320,  800,  1200, 1700, 2200, 2700,
                                                             3300, 4300, 5300, 7300, 10000};
    if (level < 1 || level >= highestToolLevel) return std::nullopt;
    return costs[level - 1];
}

/// The hours of each auto-mining run.
constexpr int runHours(int run) {
    return 2 << run;
}

/// The ore that a run of that tool level brings, about: each level adds a tenth.
inline std::pair<int, int> oreEstimate(int toolLevel, int run) {
    constexpr int orePerTwoHours = 17;
    const double factor = 1 + (toolLevel - 1) / 10.0;
    const double middle = orePerTwoHours * (1 << run) * factor;
    return {static_cast<int>(std::floor(middle - 1)), static_cast<int>(std::floor(middle + 1))};
}

// The small mine

constexpr int depositCount = 25, depositsPerRow = 5;
constexpr Amount digPrice = 400000, restPricePerDeposit = 100000;
/// Ore found in a deposit below this is poor ore.
constexpr Amount richOre = 4;
constexpr int oreForGem = 100;

} // namespace ember::mining
