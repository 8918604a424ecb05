/*
 * Reads the idle fight's figures from a fight record and counts the wins missing to a full rate.
 */
#include "features/campaign/idle_figures.h"

#include <algorithm>
#include <cmath>

namespace ember {

std::optional<IdleFigures> IdleFigures::from(const Value& record) {
    const Value& stat = record["stat"];
    if (stat.items().empty()) return std::nullopt;
    return IdleFigures{stat[0].number(), stat[1].number(),          stat[2].number(),      stat[3].number(),
                       stat[4].number(), record["exp100"].number(), record["bag"].number()};
}

// Each win closes the floored root of the gap, at least 1, so the loop ends. From 95.7 the gap
// runs 5, 3, 2, 1, 0: 4 wins.
int winsToFullRate(double winRate) {
    int wins = 0;
    for (Amount missing = 100 - std::clamp<Amount>(floorWhole(winRate), 0, 100); missing > 0; ++wins)
        missing -= floorWhole(std::sqrt(missing));
    return wins;
}

} // namespace ember
