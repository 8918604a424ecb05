#pragma once

#include "battle/fight_log.h"
#include "core/command.h"
#include "features/campaign/offline_report.h"

namespace ember::campaign {

/// A sweep of the map on which the hero fights.
struct QuickFight {
    static constexpr std::string_view name = "pvequick";
    OfflineReport report;
    static QuickFight read(const Reply& reply) { return {OfflineReport::from(need(need(reply, 1), "log"))}; }
};

/// A sweep of a boss.
struct BossSweep {
    static constexpr std::string_view name = "pvbQuick";
    battle::Prize prize;
    static BossSweep read(const Reply& reply) { return {battle::readSinglePrize(reply)}; }
};

/// The guild's blessings: how many the player holds and may hold.
struct Blessings {
    static constexpr std::string_view name = "getClubHelpInfo";
    int held = 0, most = 0;
    /// For the guild's dialog of them.
    Reply reply;
    static Blessings read(const Reply& reply) {
        return {need(reply, 2).integer(), need(reply, 3).integer(), reply};
    }
};

using UseTicket = Done<"useItem">;
using SetAutoSell = Done<"setAutoSell">;

} // namespace ember::campaign
