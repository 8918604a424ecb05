#pragma once

#include <vector>

#include "model/arena.h"

/// The arena's rules, apart from any screen.
namespace ember::arena {

/// What a win would bring and a loss would cost, as the row previews them.
struct ScorePreview {
    Amount gain = 0, loss = 0;
};

/// Between the player (score, level) and an opponent. A score of 0 on either side previews nothing there.
ScorePreview scoreALG(Amount score, int level, Amount opponentScore, int opponentLevel);

/// By combat power, then by rank, then by uid, all upwards.
void sortOpponents(std::vector<ArenaOpponent>& opponents);

/// The countdown one second on: it runs down to 0 and then starts four hours anew; below 0 it stands still.
Amount nextCountdown(Amount seconds);

/// The awards of the cycle, as "*count": reputation and the boxes, the last listed box winning.
struct AwardCounts {
    Amount boxes = 0, reputation = 0;
};
AwardCounts awardCounts(const std::vector<ArenaAward>& awards);

} // namespace ember::arena
