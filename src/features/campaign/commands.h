#pragma once

#include "battle/fight_log.h"
#include "core/command.h"
#include "features/campaign/offline_report.h"
#include "model/guild_works.h"
#include "model/task_summary.h"

namespace ember::campaign {

/// A sweep of the map on which the hero fights.
struct QuickFight {
    static constexpr std::string_view name = "pvequick";
    OfflineReport report;
    static QuickFight read(const Reply& reply) { return {OfflineReport::from(need(need(reply, 1), "log"))}; }
};

/// The guild's blessings: how many the player holds and may hold.
using Blessings = ClubHelpInfo;

/// One boss of the elite dungeon swept, and what it gave.
struct SweptBoss {
    int tid;
    Amount exp, coin, stones, diamonds;
    std::vector<battle::Drop> loot;
    std::vector<RewardItem> items;

    static SweptBoss from(const Value& entry) {
        return {entry["tid"].integer(),
                entry["exp"].whole(),
                entry["coin"].whole(),
                entry["s1"].whole(),
                entry["ug"].whole(),
                battle::readDrops(entry["equip"]),
                entry["item"].listOf<RewardItem>()};
    }
};

/// Every cleared boss of the elite dungeon swept, for the diamonds spent.
struct EliteSwept {
    static constexpr std::string_view name = "pvtQuickZK";
    std::vector<SweptBoss> bosses;
    Amount diamondsSpent = 0;
    static EliteSwept read(const Reply& reply) {
        return {need(need(reply, 1), "log").listOf<SweptBoss>(), need(reply, 2).whole()};
    }
};

/// The idle fight's gains to be expected on a map.
struct ExpectedGains {
    static constexpr std::string_view name = "get100Info";
    double winRate = 0, coins = 0, exp = 0, pieces = 0;
    static ExpectedGains read(const Reply& reply) {
        const Value& base = need(reply, 1);
        return {base["winrate"].number(), base["coin"].number(), base["exp"].number(),
                base["equip"].number()};
    }
};

using SetAutoSell = Done<"setAutoSell">;

} // namespace ember::campaign
