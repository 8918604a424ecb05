#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/throne_war.h"
#include "model/world_cell.h"

/// The dialogs of the territory war: its log, reports, garrisons and catapults.

namespace ember::route {

/// The war log: entries of "getAllLog", or the warnings of "getWarnning".
struct ThroneBattleLog {
    static constexpr std::string_view name = "ThroneBattleLog";
    std::vector<ThroneLogEntry> entries;
};

/// The report of an attack on the player's home.
struct ThroneDefenseReport {
    static constexpr std::string_view name = "ThroneDefenseReport";
    ThroneLogEntry entry;
};

/// The report of a fight with a world boss.
struct ThroneReportBoss {
    static constexpr std::string_view name = "ThroneReportBoss";
    ThroneLogEntry entry;
};

/// What a mercenary met digging for treasure.
struct ThroneTreasureReport {
    static constexpr std::string_view name = "ThroneTreasureReport";
    ThroneLogEntry entry;
};

/// The prisoners released when the player's home was taken, of "getPrisonLogByOrder".
struct ThroneReportDetail {
    static constexpr std::string_view name = "ThroneReportDetail";
    struct Prisoner {
        std::string name;
        Amount zhanli = 0;
        std::string loyalty;
    };
    std::vector<Prisoner> prisoners;
};

/// The units of one garrison squad.
struct ThroneCheckTeam {
    static constexpr std::string_view name = "ThroneCheckTeam";
    SquadInfo squad;
};

/// The garrison of an object of the player's guild: kind 1 castle, 2 flag, 3 catapult base, 4 resource flag.
struct ThroneCheckClub {
    static constexpr std::string_view name = "ThroneCheckClub";
    GarrisonInfo garrison;
    int kind = 0;
    /// For a castle, [3] of "scoutClub": the seconds by which its owner-change countdown falls each second.
    double step = 0;
};

/// The garrison of an enemy's object: kind 1 flag, 2 empty catapult base, 3 base with a catapult, 4 resource
/// flag.
struct ThroneScoutBuild {
    static constexpr std::string_view name = "ThroneScoutBuild";
    GarrisonInfo garrison;
    int kind = 0;
};

/// A report of the war log, or of the map: mode 3 a scout's (`entry`), mode 6 the view of a castle
/// (`garrison`, with its `addr`).
struct ThroneReport {
    static constexpr std::string_view name = "ThroneReport";
    ThroneLogEntry entry;
    GarrisonInfo garrison;
    int mode = 0;
    /// Given when the war log opened it: closes the log.
    Owned<void()> closeParent;
};

/// The kills of a catapult, of "getLogPaoTai".
struct ThroneKillLog {
    static constexpr std::string_view name = "ThroneKillLog";
    struct Kill {
        std::string time;
        std::string uname;
        /// 1 for a mercenary.
        int ispartner = 0;
    };
    std::vector<Kill> kills;
};

/// Setting a catapult on an empty base, with the guild's stock of "getMyClubCar".
struct ThroneSetMangonel {
    static constexpr std::string_view name = "ThroneSetMangonel";
    CatapultStock cars;
    CellPos cell;
    /// After "setToushiji" succeeded: rebuilds the cell at that level and closes the cell's menu.
    Owned<void(int level)> onPlaced;
};

/// A castle's privileges, and the countdown of the free move.
struct ThroneClubPrivilege {
    static constexpr std::string_view name = "ThroneClubPrivilege";
    int level = 0;
    /// Seconds until the next free move of the home.
    double freeMoveLeft = 0;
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
