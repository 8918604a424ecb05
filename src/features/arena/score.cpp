/*
 * Works out the arena's numbers from the arguments alone, without requests or stored state, so the
 * screen can call these functions whenever it draws or ticks.
 */
#include "features/arena/score.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "model/fixed_tables.h"

namespace ember::arena {
namespace {

constexpr Amount fullLossScore = 1800;
constexpr Amount cycleSeconds = 14400;

/// The server's scores are positive; a 0 would divide by zero, and previews nothing.
Amount ceilingOf(double value) {
    return std::isfinite(value) ? toWhole(std::ceil(value)) : 0;
}

// Equal values give 0.5, and a lead of one whole spread gives 1/11: the further ahead the first
// side is, the smaller the result.
double odds(double difference, double spread) {
    return 1 / (1 + std::pow(10, difference / spread));
}

} // namespace

ScorePreview scoreALG(Amount score, int level, Amount opponentScore, int opponentLevel) {
    const auto own = static_cast<double>(score), theirs = static_cast<double>(opponentScore);
    const double ownLevel = level, theirLevel = opponentLevel;
    // Divided rather than multiplied by 0.1, which would make 0.3 a little more and the loss one more.
    const double factor = score >= fullLossScore ? 1 : std::floor(own / 400) / 10;
    // Two players at 1000 points and equal level: the gain is 100 * 0.5 * 0.5 = 25. The loss has
    // the factor floor(2.5) / 10 = 0.2 as well and comes to 5. Below 400 points the factor, and so
    // the loss, is 0.
    const double gain = (100000 / own) * odds(own - theirs, 400) * odds(ownLevel - theirLevel, 20);
    const double loss =
        (100000 / theirs) * odds(theirs - own, 400) * factor * odds(theirLevel - ownLevel, 20);
    return {ceilingOf(gain), ceilingOf(loss)};
}

void sortOpponents(std::vector<ArenaOpponent>& opponents) {
    std::ranges::stable_sort(opponents, {}, [](const ArenaOpponent& each) {
        return std::tuple(each.zhanli, each.index, each.uid);
    });
}

Amount nextCountdown(Amount seconds) {
    // 0 is returned once before the restart: 1, 0, 14400.
    if (seconds > 0) return seconds - 1;
    return seconds == 0 ? cycleSeconds : seconds;
}

AwardCounts awardCounts(const std::vector<ArenaAward>& awards) {
    AwardCounts counts;
    // Counts are assigned, not summed: two box awards of 2 and 3 give 3.
    for (const ArenaAward& award : awards)
        (award.itemid == item::reputation ? counts.reputation : counts.boxes) = award.count;
    return counts;
}

} // namespace ember::arena
