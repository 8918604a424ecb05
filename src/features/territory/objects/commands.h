#pragma once

#include "contracts/throne_world.h"
#include "core/command.h"

namespace ember::territory::objects {

/// Whether a boss is a treasure boss, which costs no orders. Every answer is taken: any but 1 says no.
struct TreasureBoss {
    static constexpr std::string_view name = "isBaoZangBoss";
    static bool accepts(int) { return true; }
    bool treasure = false;
    static TreasureBoss read(const Reply& reply) { return {reply.result() == 1}; }
};

} // namespace ember::territory::objects

namespace ember::territory {

/// The states of the three world activities, each a pair [state, seconds].
struct WorldActivities {
    static constexpr std::string_view name = "getWorldActive";
    route::ThroneWorldActivity shown;
    static WorldActivities read(const Reply& reply) {
        WorldActivities read;
        for (std::size_t at = 1; at < reply.items().size(); ++at)
            read.shown.activities.push_back({reply[at][0].integer(), reply[at][1].number()});
        return read;
    }
};

} // namespace ember::territory
