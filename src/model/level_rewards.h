#pragma once

#include "core/command.h"

namespace ember {

/// The level rewards, from the home screen's reward or the level gifts of the activity centre: how many steps
/// are claimed and reached, and what the next step gives.
struct LevelRewards {
    static constexpr std::string_view name = "Act9Info";
    /// The steps of the ladder; all are claimed once this many are.
    static constexpr int steps = 14;

    /// What the next step holds: an item, or a piece of the template `kind`.
    struct Reward {
        int itemid = 0;
        Amount count = 0;
        ServerKey kind;
        int advp = 0;
    };
    int claimed = 0;
    int reached = 0;
    /// The level at which the next step opens, and its reward: the first of `next` as the server wrote it.
    int nextLevel = 0;
    Value nextReward;
    std::vector<Reward> next;

    static LevelRewards read(const Reply& reply) {
        const int claimed = need(reply, 1).integer();
        const auto step = static_cast<std::size_t>(Amount{claimed} + 1);
        LevelRewards read{claimed, reply[2].integer(), reply[4][step].integer(), reply[3][0], {}};
        for (const Value& entry : reply[3].items()) {
            const Value& count = entry["count"];
            read.next.push_back({.itemid = entry["itemid"].integer(),
                                 .count = count.whole(),
                                 .kind = count["eid"].key(),
                                 .advp = count["advp"].integer()});
        }
        return read;
    }
    bool areAllClaimed() const { return claimed >= steps; }
    bool waits() const { return claimed < reached; }
};

} // namespace ember
