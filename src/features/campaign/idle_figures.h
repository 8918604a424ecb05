#pragma once

#include "core/value.h"

namespace ember {

/// How the idle fights go on the current map, as the server counts it.
struct IdleFigures {
    /// In percent.
    double winRate = 0;
    /// For one hour.
    double fights = 0, coins = 0, exp = 0;
    /// In percent, for one monster.
    double dropRate = 0;
    /// For one hour: the experience if every fight were won, and the pieces that enter the bag.
    double exp100 = 0, pieces = 0;

    /// None for a fight record that has no figures.
    static std::optional<IdleFigures> from(const Value& record);
};

/// How many more wins bring a win rate to 100 %. A fraction of a percent does not count.
int winsToFullRate(double winRate);

} // namespace ember
