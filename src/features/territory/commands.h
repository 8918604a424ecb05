#pragma once

#include "model/commands.h"
#include "model/marches.h"
#include "model/user.h"
#include "model/world_cell.h"

namespace ember::territory {

/// The player's home: 2 says that there is none yet, 3 that it is being built.
struct MyManor {
    static constexpr std::string_view name = "getMyManor";
    static bool accepts(int result) { return result != 0; }
    HomeState home;
    static MyManor read(const Reply& reply) {
        HomeState home{.stage = reply.result()};
        if (home.isBuilt()) home.manor = ManorInfo::from(need(reply, 1));
        if (home.stage == HomeState::Building) home.buildLeft = reply[1].number();
        return {home};
    }
};

/// The player's own marches: those on their way, then those that stay.
struct OwnMarches {
    static constexpr std::string_view name = "getMoveLine";
    std::vector<OwnMarch> marches;
    static OwnMarches read(const Reply& reply) { return {readOwnMarches(need(reply, 1))}; }
};

/// The stores of a home, as the player record keeps them.
inline ThroneRes storesOf(const ManorInfo& manor) {
    return {manor.food, manor.wood, manor.iron, true};
}

} // namespace ember::territory
