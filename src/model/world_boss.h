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

} // namespace ember
