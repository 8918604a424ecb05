#pragma once

#include <array>

#include "core/text.h"

/// The arithmetic of the arena across servers.
namespace ember::cross {

/// The number of a home server as shown: 0 for an id above 10000.
Amount serverNumber(Amount sid);
/// The honour that a rank and a score bring.
Amount rankReward(Amount rank, Amount score);
/// The points won against an opponent of that level and score.
Amount winGain(int opponentLevel, Amount opponentScore, int ownLevel, Amount ownScore);

/// A good of the honour shop.
struct Good {
    int itemid = 0;
    Amount cost = 0;
    const char* name = "";
    /// The amount per level of the player; 0 for one of a good.
    int perLevel = 0;
    const char* tip = "";
};
extern const std::array<Good, 5> goods;
/// How many come with one exchange at that level.
Amount amountOf(const Good& good, int level);

} // namespace ember::cross
