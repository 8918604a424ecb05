#pragma once

#include <array>

#include "core/value.h"

namespace ember {

/// The trial of one partner job.
struct TrialKind {
    int id;
    /// Ends the names of its button and its mark: warrior, priest, mage.
    const char* stem;
    const char* name;
    const char* reward;
    int rewardItem;
    const char* days;
};

constexpr std::array<TrialKind, 3> trialKinds{{
    {1, "zhanshi", "皇家护卫", "坐骑进阶石", 14, "周一,周四"},
    {2, "daoshi", "女王大人", "勋章牌", 54, "周二,周五"},
    {3, "fashi", "精灵女孩", "技能书", 15, "周三,周六"},
}};

/// Throws for what is no kind.
inline const TrialKind& trialKind(int id) {
    return trialKinds.at(static_cast<std::size_t>(id - 1));
}

constexpr int trialKindOfMap(Amount mid) {
    return static_cast<int>(mid / 100);
}

} // namespace ember
