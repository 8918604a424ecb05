#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/world_cell.h"

/// The dialogs of the territory war: its log, reports, garrisons and catapults.

namespace ember::route {

/// The war log: entries of "getAllLog", or the warnings of "getWarnning".
struct ThroneBattleLog {
    static constexpr std::string_view name = "ThroneBattleLog";
    Value entries;
};

/// The garrison of an object of the player's guild: kind 1 castle, 2 flag, 3 catapult base, 4 resource flag.
struct ThroneCheckClub {
    static constexpr std::string_view name = "ThroneCheckClub";
    Value garrison;
    int kind = 0;
    /// For a castle, [3] of "scoutClub".
    Value castle;
};

/// The garrison of an enemy's object: kind 1 flag, 2 empty catapult base, 3 base with a catapult, 4 resource
/// flag.
struct ThroneScoutBuild {
    static constexpr std::string_view name = "ThroneScoutBuild";
    Value garrison;
    int kind = 0;
};

/// A report: mode 3 a scout's, mode 6 the view of a castle, whose record then carries `addr`.
struct ThroneReport {
    static constexpr std::string_view name = "ThroneReport";
    Value report;
    int mode = 0;
};

/// The kills of a catapult, with the reply to "getLogPaoTai".
struct ThroneKillLog {
    static constexpr std::string_view name = "ThroneKillLog";
    Reply kills;
};

/// Setting a catapult on an empty base, with the reply to "getMyClubCar".
struct ThroneSetMangonel {
    static constexpr std::string_view name = "ThroneSetMangonel";
    Reply cars;
    Value cell;
    /// After "setToushiji" succeeded: rebuilds the cell at that level and closes the cell's menu.
    Owned<void(int level)> onPlaced;
};

/// A castle's privileges, and the countdown of the free move.
struct ThroneClubPrivilege {
    static constexpr std::string_view name = "ThroneClubPrivilege";
    int level = 0;
};

/// The level of the guild's next catapult, picked for the guild's donation dialog.
struct ThroneMangonelLv {
    static constexpr std::string_view name = "ThroneMangonelLv";
    /// The level of the guild's hall, which bounds the choice.
    int hallLevel = 0;
    /// The level chosen so far, at least 1.
    int level = 1;
    /// Writes the choice into the donation dialog, which shows it.
    Owned<void(int level)> onChosen;
};

} // namespace ember::route
