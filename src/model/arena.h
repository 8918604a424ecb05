#pragma once

#include <memory>

#include "core/command.h"

/// The arena's records, as its screen and its dialogs read them, and those who open them.
namespace ember {

/// One player on offer to be challenged.
struct ArenaOpponent {
    Amount uid = 0;
    std::string uname;
    /// The guild; empty for none.
    std::string cname;
    int ujob = 0, sex = 0, ulv = 0;
    Amount zhanli = 0;
    /// The place on the ladder, and the score.
    Amount index = 0, score = 0;

    static ArenaOpponent from(const Value& entry);
};

struct ArenaAward {
    int itemid = 0;
    Amount count = 0;
    static ArenaAward from(const Value& entry) { return {entry["itemid"].integer(), entry["count"].whole()}; }
};

/// The player's own standing.
struct ArenaStanding {
    /// Challenges left.
    int times = 0;
    Amount score = 0, index = 0, zhanli = 0;
    int ulv = 0;
    /// What the cycle will bring: reputation, and the boxes.
    std::vector<ArenaAward> awards;

    static ArenaStanding from(const Value& record);
};

/// The season's clocks, all in seconds; the tier stage is 0 to 2.
struct ArenaSeason {
    /// Of the cycle that the screen counts down.
    Amount tsleft = 0;
    int open = 0;
    /// Until the next reward tier opens, and until the season ends.
    Amount opents = 0, pvpend = 0;

    static ArenaSeason from(const Value& record);
};

/// The reply to "getPvp".
struct Arena {
    static constexpr std::string_view name = "getPvp";
    std::vector<ArenaOpponent> opponents;
    ArenaStanding standing;
    ArenaSeason season;

    static Arena read(const Reply& reply);
};

/// One fight in which another player attacked the player.
struct ReplayEntry {
    /// The challenger.
    struct Challenger {
        int ulv = 0, ujob = 0, sex = 0;
        std::string uname;
    };
    Challenger uinfo;
    Amount puid = 0;
    /// The challenger's server, in the cross-server list.
    Amount sid = 0;
    /// For the player: 0 lost, 1 won, 2 drawn, 3 no result.
    int result = 0;
    Amount logid = 0;
    /// As the server writes it.
    std::string time;
    /// The score change in the arena; the rank after a lost defence elsewhere.
    std::string score;
    std::string newrank;

    static ReplayEntry from(const Value& entry);
};

/// One place of the last season's final ranking.
struct LastSeasonEntry {
    int ujob = 0, sex = 0;
    std::string uname;
    Amount oldscore = 0;
    /// As the server writes it.
    std::string award;
    Amount index = 0;

    static LastSeasonEntry from(const Value& entry) {
        return {entry["ujob"].integer(),   entry["sex"].integer(), entry["uname"].text(),
                entry["oldscore"].whole(), entry["award"].text(),  entry["index"].whole()};
    }
};

/// A contest's list of defences.
template <CommandName Name>
struct ReplayHistory {
    static constexpr std::string_view name = Name;
    std::vector<ReplayEntry> entries;
    static ReplayHistory read(const Reply& reply) { return {need(reply, 1).template listOf<ReplayEntry>()}; }
};

} // namespace ember
