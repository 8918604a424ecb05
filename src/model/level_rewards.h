#pragma once

#include "core/command.h"

namespace ember {

/// The level rewards: how many steps are claimed and reached, and what the next step gives.
struct LevelRewards {
    static constexpr std::string_view name = "Act9Info";
    /// The steps of the ladder; all are claimed once this many are.
    static constexpr int steps = 14;
    int claimed = 0;
    int reached = 0;
    /// The level at which the next step opens, and its reward.
    int nextLevel = 0;
    Value nextReward;
    static LevelRewards read(const Reply& reply) {
        const int claimed = need(reply, 1).integer();
        const auto next = static_cast<std::size_t>(Amount{claimed} + 1);
        return {claimed, reply[2].integer(), reply[4][next].integer(), reply[3][0]};
    }
    bool areAllClaimed() const { return claimed >= steps; }
    bool waits() const { return claimed < reached; }
};

} // namespace ember
