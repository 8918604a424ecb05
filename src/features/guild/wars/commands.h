#pragma once

#include <optional>

#include "core/command.h"
#include "model/arena.h"
#include "model/guild_wars.h"
#include "model/rank_entry.h"

namespace ember::wars {

/// One member of a team of the team battle.
struct GvgMemberEntry {
    Amount uid = 0;
    std::string uname;
    int ujob = 0, sex = 0;
    Amount zhanli = 0;
    /// Up to six skill ids joined by ",", 0 for an empty place; none when the server sends none.
    std::optional<std::string> skill;

    static GvgMemberEntry from(const Value& entry);
};

/// The player's state in the team battle.
enum class TeamState { Fighting = 0, Leading = 1, SignedUp = 2, Free = 3, Member = 4 };

/// The reply to "getMygvg", whose every state is an answer.
struct MyTeamBattle {
    static constexpr std::string_view name = "getMygvg";
    static bool accepts(int result) { return result >= 0 && result <= static_cast<int>(TeamState::Member); }
    TeamState state = TeamState::Fighting;
    /// While a match is fought.
    std::string text;
    /// In a team: its members, and its leader.
    std::optional<std::vector<GvgMemberEntry>> members;
    Amount leader = 0;
    /// Seconds to the next match; none while one is fought.
    std::optional<Amount> time;
    /// The item of the champions' prize, when the reply names one.
    std::optional<ServerKey> prize;

    static MyTeamBattle read(const Reply& reply);
};

/// A team founded, or a member replaced: the roster as it is now.
template <CommandName Name>
struct Roster {
    static constexpr std::string_view name = Name;
    std::optional<std::vector<GvgMemberEntry>> members;
    Amount leader = 0;
    static Roster read(const Reply& reply) {
        Roster roster{{}, need(reply, 2)["uid"].whole()};
        roster.members = need(reply, 1).listOf<GvgMemberEntry>();
        return roster;
    }
};
using Founded = Roster<"createGvg">;
using Replaced = Roster<"delGvg">;
using Joined = Done<"joinGvg">;
using Cancelled = Done<"cancelGvg">;

/// The detail of one fight: a team battle's, or the championship's.
template <CommandName Name>
struct FightDetail {
    static constexpr std::string_view name = Name;
    GvgLog log;
    static FightDetail read(const Reply& reply) { return {GvgLog::from(need(reply, 1))}; }
};
using TeamFightDetail = FightDetail<"getGvglog">;
using GuildFightDetail = FightDetail<"getCvclog">;

// The guild championship.
using SignedUp = Done<"joinCvc">;
struct StageResults {
    static constexpr std::string_view name = "getNowCvcList";
    std::vector<CvcMatchEntry> matches;
    static StageResults read(const Reply& reply) { return {need(reply, 1).listOf<CvcMatchEntry>()}; }
};
struct NextPairings {
    static constexpr std::string_view name = "getNextCvcList";
    std::vector<CvcEntrantEntry> entrants;
    static NextPairings read(const Reply& reply) { return {need(reply, 1).listOf<CvcEntrantEntry>()}; }
};

// The arena across servers.
using CrossRanking = RankingReply<"getCbRand">;
using CrossReplays = ReplayHistory<"getCbistoryList">;

} // namespace ember::wars
