#pragma once

#include "core/command.h"

namespace ember {

/// The world boss: ten bosses that the whole server fights one after another.
namespace world_boss {
constexpr int bosses = 10;
} // namespace world_boss

/// The reply to "getMyBossInfo": the player's best damage and its rank, and the boss that stands now.
struct MyBossInfo {
    static constexpr std::string_view name = "getMyBossInfo";
    Amount score = 0, index = 0;
    /// 1 to 10; beyond that every boss is dead.
    int id = 0;
    int lv = 0;
    Amount zhanli = 0;

    bool allKilled() const { return id > world_boss::bosses; }
    static MyBossInfo read(const Reply& reply) {
        const Value& standing = need(reply, 1);
        const Value& boss = need(reply, 2);
        return {standing["score"].whole(), standing["index"].whole(), boss["id"].integer(),
                boss["lv"].integer(), boss["zhanli"].whole()};
    }
};

/// One fight of the list that "getPvwbList" answers, the newest first: who fought which boss, the damage
/// dealt, and the log that "pvwbReplay" plays again.
struct BossFight {
    Amount uid = 0;
    std::string uname;
    /// The boss fought, 1 to 10.
    int id = 0;
    Amount score = 0;
    /// Seconds since the epoch.
    Amount ts = 0;
    Amount logid = 0;

    static BossFight from(const Value& entry) {
        return {entry["uid"].whole(),   entry["uname"].text(), entry["id"].integer(),
                entry["score"].whole(), entry["ts"].whole(),   entry["logid"].whole()};
    }
};

/// The reply to "getPvwbList".
struct BossFights {
    static constexpr std::string_view name = "getPvwbList";
    std::vector<BossFight> fights;
    static BossFights read(const Reply& reply) { return {need(reply, 1).listOf<BossFight>()}; }
};

} // namespace ember
