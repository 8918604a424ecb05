#pragma once

#include "contracts/throne_war.h"
#include "contracts/throne_world.h"
#include "core/command.h"
#include "model/march_units.h"
#include "model/throne_war.h"

namespace ember::territory {

// What the cell menus ask and do. Coordinates go as numbers.

/// The guild holding a flag or base and the one that keeps it, and the guild of its castle.
struct ObjectInfo {
    static constexpr std::string_view name = "getPaiTaiInfo";
    Amount getcid = 0, cid = 0, castleCid = 0;
    static ObjectInfo read(const Reply& reply) {
        const auto& holders = need(reply, 1);
        return {holders["getcid"].whole(), holders["cid"].whole(), need(reply, 2)["cid"].whole()};
    }
};

/// The ids of the fights fought at a cell. Never refused: any other answer is an empty list.
struct WatchList {
    static constexpr std::string_view name = "getIsGuanZhan";
    static bool accepts(int) { return true; }
    std::vector<Amount> fights;
    static WatchList read(const Reply& reply) {
        WatchList list;
        if (!reply.ok()) return list;
        // A list that is not given is an empty one.
        for (const auto& fight : reply[1].items()) list.fights.push_back(fight.whole());
        return list;
    }
};

/// The guilds of a resource flag.
struct ResourceFlagInfo {
    static constexpr std::string_view name = "getHDQiZhiInfo";
    Amount getcid = 0, cid = 0;
    static ResourceFlagInfo read(const Reply& reply) {
        const auto& holders = need(reply, 1);
        return {holders["getcid"].whole(), holders["cid"].whole()};
    }
};

/// The guild holding a castle. A refusal says only that it is not the player's.
struct CastleInfo {
    static constexpr std::string_view name = "getCastleInfo";
    static bool accepts(int) { return true; }
    Amount getcid = 0;
    static CastleInfo read(const Reply& reply) { return {reply.ok() ? need(reply, 1)["getcid"].whole() : 0}; }
};

/// A garrison, for the dialogs that show one.
template <CommandName Name>
struct Garrison {
    static constexpr std::string_view name = Name;
    GarrisonInfo garrison;
    /// For a castle: the seconds by which its owner-change countdown falls each second.
    double step = 0;
    static Garrison read(const Reply& reply) {
        // Only a castle's scout gives the step.
        return {GarrisonInfo::from(need(reply, 1)), reply[2].number()};
    }
};
/// A flag's or a catapult base's garrison, or a resource flag's.
struct ScoutObject : Garrison<"scoutPaoTai"> {
    static constexpr std::array<std::string_view, 1> sentAs{"scoutHDQiZhi"};
    static ScoutObject read(const Reply& reply) { return {Garrison::read(reply)}; }
};
using ScoutCastle = Garrison<"scoutClub">;

/// The report of a cell of the player's own.
struct ViewOwnCell {
    static constexpr std::string_view name = "doScoutClub";
    ThroneLogEntry report;
    static ViewOwnCell read(const Reply& reply) { return {ThroneLogEntry::from(need(reply, 1))}; }
};

/// A scout of an enemy's cell, and the food that it cost.
struct ScoutCell {
    static constexpr std::string_view name = "doScoutNew";
    ThroneLogEntry report;
    Amount food = 0;
    static ScoutCell read(const Reply& reply) {
        return {ThroneLogEntry::from(need(reply, 1)), need(reply, 2).whole()};
    }
};

/// The guild's catapults by level.
struct ClubCatapults {
    static constexpr std::string_view name = "getMyClubCar";
    CatapultStock stock;
    static ClubCatapults read(const Reply& reply) { return {CatapultStock::from(need(reply, 1))}; }
};

/// Whom a catapult has killed.
struct CatapultKills {
    static constexpr std::string_view name = "getLogPaoTai";
    std::vector<route::ThroneKillLog::Kill> kills;
    static CatapultKills read(const Reply& reply) {
        CatapultKills read;
        for (const Value& kill : need(reply, 1).items())
            read.kills.push_back({kill["time"].text(), kill["uname"].text(), kill["ispartner"].integer()});
        return read;
    }
};

/// Who collects at a super point.
struct CollectingAt {
    static constexpr std::string_view name = "getAllcollectInfo";
    route::ThroneResState shown;
    static CollectingAt read(const Reply& reply) {
        CollectingAt read;
        for (const auto& each : need(reply, 1).items())
            read.shown.collectors.push_back({.ujob = each["ujob"].integer(),
                                             .sex = each["sex"].integer(),
                                             .uname = each["uname"].text(),
                                             .count = each["count"].whole(),
                                             .collectts = each["collectts"].number(),
                                             .type = each["type"].integer()});
        return read;
    }
};
/// A statue's worshippers, their count and the leader's bonus.
struct WorshipLog {
    static constexpr std::string_view name = "getLogPray";
    route::ThroneWorship shown;
    static WorshipLog read(const Reply& reply) {
        WorshipLog read;
        for (const auto& each : need(reply, 1).items())
            read.shown.log.push_back({each["time"].text(), each["uname"].text()});
        read.shown.count = need(reply, 2).whole();
        read.shown.bonus = need(reply, 3).number();
        return read;
    }
};
using RemoveStatue = Done<"removeStatue">;

/// The highest boss level that the player has beaten.
struct BossBeaten {
    static constexpr std::string_view name = "getMyBossId";
    int level = 0;
    static BossBeaten read(const Reply& reply) { return {need(reply, 1).integer()}; }
};

/// What stands at a cell that the home may move to.
struct CellContent {
    static constexpr std::string_view name = "getXYInfo";
    int type = 0;
    Amount cascid = 0;
    static CellContent read(const Reply& reply) {
        const auto& found = need(reply, 1);
        return {found["type"].integer(), found["cascid"].whole()};
    }
};

// What the menus start.

using ActivateGateway = Done<"activeDoor">;
using FreeMove = Done<"freeMoveManor">;
using PlaceStatue = Done<"setStatueByXY">;

/// A paid move of the home, and the diamonds that it took.
struct MoveHome {
    static constexpr std::string_view name = "moveHouse";
    Amount diamonds = 0;
    static MoveHome read(const Reply& reply) { return {need(reply, 1).whole()}; }
};

/// The units that may march. Only 0 is a refusal.
struct IdleUnits {
    static constexpr std::string_view name = "getIdlePratner";
    static bool accepts(int result) { return result != 0; }
    IdleArmy army;
    /// The idle mercenaries are left out when there are none.
    static IdleUnits read(const Reply& reply) {
        return {IdleArmy::from(reply[1], need(reply, 2), need(reply, 3))};
    }
};

/// The cell that a march starts from: a gateway of the player's guild, or 0, 0 for the home.
struct MarchStart {
    static constexpr std::string_view name = "isActiveDoor";
    int x = 0, y = 0;
    static MarchStart read(const Reply& reply) {
        return {need(reply, 1).integer(), need(reply, 2).integer()};
    }
};

} // namespace ember::territory
