#pragma once

#include "core/command.h"
#include "model/arena.h"
#include "model/rank_entry.h"

namespace ember::arena {

/// The final ranking of the season before.
struct LastSeason {
    static constexpr std::string_view name = "getoldIndexInfo";
    std::vector<LastSeasonEntry> entries;
    static LastSeason read(const Reply& reply) { return {need(reply, 1).listOf<LastSeasonEntry>()}; }
};

using Ranking = RankingReply<"getPvprank">;
using Replays = ReplayHistory<"getPvpHistoryList">;
/// A defence's log deleted; the command is the contest's.
struct ReplayDeleted {
    static constexpr std::string_view name = "delPvpReplay";
    static constexpr std::array<std::string_view, 1> sentAs{"delPetReplay"};
    static ReplayDeleted read(const Reply&) { return {}; }
};

} // namespace ember::arena
