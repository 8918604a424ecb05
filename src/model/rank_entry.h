#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/command.h"

namespace ember {

/// Whether the id is of a player that the game made, who has no card.
constexpr bool isMadeByGame(Amount uid) {
    return uid < 10000;
}

/// One row of a ranking list. Which fields count depends on the list.
struct RankEntry {
    /// Below 10000 a computer-made player; in the guild list, the leader's.
    Amount uid = 0;
    int ujob = 0, sex = 0, ulv = 0;
    /// The player's name; in the guild list, the leader's.
    std::string uname;
    std::string cname;
    Amount cid = 0;
    int clv = 0;
    /// The server, in the lists across servers.
    Amount sid = 0;
    Amount zhanli = 0;
    /// Arena or cross-server points, or damage.
    Amount score = 0;
    /// The arena rank.
    Amount index = 0;
    /// The signature; none when the entry has none.
    std::optional<std::string> sig;

    static RankEntry from(const Value& entry);
};

/// The rows of a list, in order, up to the first gap.
std::vector<RankEntry> rankEntries(const Value& list);

/// The reply to a ranking list: [1, the rows in rank order].
template <CommandName Name>
struct RankingReply {
    static constexpr std::string_view name = Name;
    std::vector<RankEntry> entries;
    static RankingReply read(const Reply& reply) { return {rankEntries(need(reply, 1))}; }
};

/// The six rankings of the rankings screen: power, the three jobs, the arena and the guilds.
constexpr int rankingKinds = 6;

/// The reply to "TopTop": the number one of each ranking, none where its list is empty.
struct TopRankings {
    static constexpr std::string_view name = "TopTop";
    std::array<std::optional<RankEntry>, rankingKinds> leaders;

    static TopRankings read(const Reply& reply);
};

} // namespace ember
