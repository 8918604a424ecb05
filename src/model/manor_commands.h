#pragma once

#include "model/marches.h"
#include "model/world_cell.h"

namespace ember {

// The territory's commands that the guild's buildings and the activities send too.

/// The player's home: 2 says that there is none yet, 3 that it is being built; 0 is a refusal.
struct MyManor {
    static constexpr std::string_view name = "getMyManor";
    static bool accepts(int result) { return result != 0; }
    HomeState home;
    /// Of a home that stands: the seconds until each army on its way arrives, and whether there is a
    /// bounty on the player.
    std::vector<double> warnings;
    bool wanted = false;
    static MyManor read(const Reply& reply) {
        MyManor read{.home = {.stage = reply.result()}};
        if (read.home.isBuilt()) read.home.manor = ManorInfo::from(need(reply, 1));
        if (read.home.stage == HomeState::Building) read.home.buildLeft = reply[1].number();
        for (const Value& warning : reply[2].items()) read.warnings.push_back(warning["tsleft"].number());
        read.wanted = !reply[3].items().empty();
        return read;
    }
};

/// The player's own marches: those on their way, then those that stay.
struct OwnMarches {
    static constexpr std::string_view name = "getMoveLine";
    std::vector<OwnMarch> marches;
    static OwnMarches read(const Reply& reply) { return {readOwnMarches(need(reply, 1))}; }
};

} // namespace ember
