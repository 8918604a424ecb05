/*
 * Pure arithmetic and one constant table for the arena across servers: how a server id is shown,
 * what a rank pays, what a win scores and what the honour shop sells. No function keeps state.
 */
#include "features/guild/wars/cross_rules.h"

#include <algorithm>
#include <cmath>

namespace ember::cross {

const std::array<Good, 5> goods{{
    {15, 100, "技能书", 0, "用于提升技能熟练度,可能直接提升技能等级"},
    {3, 500, "强化石", 1, "装备强化时使用"},
    {4, 200, "神器碎片", 0, "10个碎片可以合成一个神器"},
    {16, 100, "祝福油", 0, "可以提升40级紫色以上品质装备的幸运值"},
    {55, 100, "勋章碎片", 0, "集齐足够数量的碎片后可以合成任意的带技能的勋章"},
}};

Amount serverNumber(Amount sid) {
    constexpr Amount merged = 10000, perGroup = 1000;
    return sid > merged ? 0 : sid % perGroup;
}

// Past rank 10 the root is cut to a whole number before the times ten: rank 13 gives 400 / 4 =
// 100, so 1000.
Amount rankReward(Amount rank, Amount score) {
    constexpr Amount topTen = 10;
    const Amount byRank = rank <= topTen
                              ? 2100 - 100 * rank
                              : static_cast<Amount>(400 / std::sqrt(static_cast<double>(rank + 3))) * 10;
    if (score >= 3000) return byRank + 1000;
    return score >= 2500 ? byRank + 500 : byRank;
}

// Equal levels and scores give ceil(32 * 1 * 0.5) = 16; a level gap counts up to 5 either way.
Amount winGain(int opponentLevel, Amount opponentScore, int ownLevel, Amount ownScore) {
    constexpr int reach = 5;
    const int d = std::clamp(opponentLevel - ownLevel, -reach, reach);
    const double share = 1 - 1 / (1 + std::pow(10.0, static_cast<double>(opponentScore - ownScore) / 400));
    return static_cast<Amount>(std::ceil(32 * std::pow(10.0, d / 20.0) * share));
}

Amount amountOf(const Good& good, int level) {
    return good.perLevel == 0 ? 1 : static_cast<Amount>(good.perLevel) * level;
}

} // namespace ember::cross
