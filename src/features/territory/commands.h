#pragma once

#include "contracts/throne_home.h"
#include "model/commands.h"
#include "model/manor_commands.h"
#include "model/marches.h"
#include "model/user.h"
#include "model/world_cell.h"

namespace ember::territory {

using ember::MyManor;
using ember::OwnMarches;

/// The home's state dialog for a reply of "getMyManor".
inline route::ThroneState stateOf(const MyManor& read) {
    return {read.home.manor, read.warnings, read.wanted};
}

/// The stores of a home, as the player record keeps them.
inline ThroneRes storesOf(const ManorInfo& manor) {
    return {manor.food, manor.wood, manor.iron, true};
}

/// A march or mercenary called back, from the map's menu or the roster: the way home, where the reply gives
/// it; a reply without it counts as already there.
struct Recall {
    static constexpr std::string_view name = "reCall";
    double seconds = 0;
    static Recall read(const Reply& reply) { return {reply[1].number()}; }
};

} // namespace ember::territory
