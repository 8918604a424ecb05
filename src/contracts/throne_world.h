#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/world_cell.h"

/// The dialogs of the world's objects: marches, bosses, super points, statues, world activities and
/// coordinates.

namespace ember::route {

/// Typing the coordinates of a cell to go to.
struct ThroneCoordinate {
    static constexpr std::string_view name = "ThroneCoordinate";
    int x = 0, y = 0;
};

/// The world activities ("getWorldActive").
struct ThroneWorldActivity {
    static constexpr std::string_view name = "ThroneWorldActivity";
    Reply activities;
};

/// The weekly rewards of the castles, by the average level of the players.
struct ThroneCastleAward {
    static constexpr std::string_view name = "ThroneCastleAward";
    Amount averageLevel = 0;
};

/// A march's units, its time and its cost.
struct ThroneMarch {
    static constexpr std::string_view name = "ThroneMarch";
    /// A castle's centre ends in .5.
    double targetX = 0, targetY = 0;
    /// The reply to "getIdlePratner": idle mercenaries, the hero's own state, the speed bonus.
    Reply idle;
    /// "attackM", "collect", "Boss" ...
    std::string kind;
    Value cell;
    /// A gateway of the player's guild; 0, 0 for the home.
    int startX = 0, startY = 0;
};

/// A world boss, and whether the player may attack it yet.
struct ThroneBoss {
    static constexpr std::string_view name = "ThroneBoss";
    Value cell;
    bool mayAttack = false;
};

/// The players collecting at a super point, with the reply to "getAllcollectInfo".
struct ThroneResState {
    static constexpr std::string_view name = "ThroneResState";
    Reply collecting;
};

/// A statue's worship log, with the reply to "getLogPray".
struct ThroneWorship {
    static constexpr std::string_view name = "ThroneWorship";
    Reply log;
};

} // namespace ember::route
