#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/command.h"

/// The records of the contests beside the guild: team battles, the guild championship, countries and the
/// arena across servers, as the screens that open one another and the mailbox hand them on.
namespace ember {

/// One fight of a team battle's tournament, between the first team and the second.
struct GvgRoundEntry {
    Amount gid = 0;
    std::string gname, armname;
    /// 1 when the first team won.
    int result = 0;
    /// The round, counted from 0. A knock-out halves the teams each round: more rounds than `mostRounds`
    /// would need more teams than there are players, and a reply with one does not fit.
    int bout = 0;
    static constexpr int mostRounds = 32;
    /// The detail's log, and the replay.
    Amount logid = 0, glogid = 0;

    static GvgRoundEntry from(const Value& entry);
};

/// One fighter of a team in a fight's detail.
struct GvgFighterEntry {
    Amount uid = 0;
    std::string name;
    Amount kill = 0, score = 0;
    /// In the championship: 2 the back row, else the front.
    int pos = 0;

    static GvgFighterEntry from(const Value& entry);
};

/// The detail of one fight between two teams or guilds: each side's fighters, by the side's id.
struct GvgLog {
    Amount win = 0;
    struct Side {
        Amount id = 0;
        /// In the order of their places.
        std::vector<GvgFighterEntry> fighters;
    };
    std::vector<Side> sides;

    static GvgLog from(const Value& record);
    /// The fighters of that side, and of every other.
    std::vector<GvgFighterEntry> of(Amount side) const;
    std::vector<GvgFighterEntry> besides(Amount side) const;
};

/// One match of the championship's current stage.
struct CvcMatchEntry {
    std::string cname, armname;
    int result = 0;
    /// 0 when the match has no detail.
    Amount logid = 0;
    /// The side that the detail shows on the left.
    Amount cbid = 0;

    static CvcMatchEntry from(const Value& entry);
};

/// One guild of the championship's next stage.
struct CvcEntrantEntry {
    std::string name;
    Amount cid = 0;
    /// These two give the order of the pairings.
    Amount week = 0, gid = 0;

    static CvcEntrantEntry from(const Value& entry);
};

/// The player's country, as "getMyCountry", "creatCountry" and "joinCountry" give it.
struct CountryMembership {
    /// 1001 to 1008.
    Amount cid = 0;
    Amount gold = 0;
    std::string kingName;
    /// The class: 1, 100 or 1000.
    Amount state = 1;
    Amount mark = 0;

    static CountryMembership read(const Reply& reply);
};

/// The reply to "getMyCountry": the player's country, or for a player in none each country's `state`, 0
/// while it is not founded.
struct MyCountry {
    static constexpr std::string_view name = "getMyCountry";
    static constexpr std::array success{1, 2};
    static constexpr int noCountry = 2;
    std::optional<CountryMembership> country;
    std::vector<Amount> countries;

    static MyCountry read(const Reply& reply);
};

/// One entry of the arena across servers: the player's own, or an opponent.
struct CrossEntry {
    Amount uid = 0;
    int ulv = 0;
    std::string uname;
    int ujob = 0, sex = 0;
    /// The home server.
    Amount sid = 0;
    Amount zhanli = 0, score = 0, index = 0;
    /// The player's own: challenges left today, and the honour owned.
    int times = 0;
    Amount honor = 0;

    static CrossEntry from(const Value& entry);
};

/// The reply to "getCbList": the opponents on offer and the player's own entry.
struct CrossArena {
    static constexpr std::string_view name = "getCbList";
    std::vector<CrossEntry> yours;
    CrossEntry my;

    static CrossArena read(const Reply& reply) {
        return {need(reply, 1).listOf<CrossEntry>(), CrossEntry::from(need(reply, 2))};
    }
};

} // namespace ember
