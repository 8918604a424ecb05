#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/march_units.h"
#include "model/world_cell.h"

/// The dialogs of the world's objects: marches, bosses, super points, statues, world activities and
/// coordinates.

namespace ember {

/// One world activity: running or not, and the seconds to its end or its start.
struct WorldActivityState {
    /// 1 while it runs.
    int state = 0;
    double seconds = 0;
};

/// A player collecting at a super point.
struct Collector {
    int ujob = 0, sex = 0;
    std::string uname;
    Amount count = 0;
    /// Seconds of collecting so far.
    double collectts = 0;
    /// The super point's cell type: 13 food, 14 wood, 15 iron.
    int type = 0;
};

/// One worship at a statue: its time as the server writes it, and who came.
struct Worshipper {
    std::string time, uname;
};

namespace route {

/// Typing the coordinates of a cell to go to.
struct ThroneCoordinate {
    static constexpr std::string_view name = "ThroneCoordinate";
    int x = 0, y = 0;
};

/// The world activities ("getWorldActive"): the castle war, the treasure maps and the super points.
struct ThroneWorldActivity {
    static constexpr std::string_view name = "ThroneWorldActivity";
    std::vector<WorldActivityState> activities;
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
    /// Idle mercenaries, the hero's own state, the speed bonus.
    IdleArmy idle;
    /// "attackM", "collect", "Boss" ...
    std::string kind;
    WorldCell cell;
    /// A gateway of the player's guild; 0, 0 for the home.
    int startX = 0, startY = 0;
};

/// A world boss, and whether the player may attack it yet.
struct ThroneBoss {
    static constexpr std::string_view name = "ThroneBoss";
    WorldCell cell;
    bool mayAttack = false;
};

/// The players collecting at a super point ("getAllcollectInfo").
struct ThroneResState {
    static constexpr std::string_view name = "ThroneResState";
    std::vector<Collector> collectors;
};

/// A statue's worship log ("getLogPray"), and the bonus that it gives the guild's leader.
struct ThroneWorship {
    static constexpr std::string_view name = "ThroneWorship";
    std::vector<Worshipper> log;
    Amount count = 0;
    double bonus = 0;
};

} // namespace route
} // namespace ember
