#pragma once

#include "core/command.h"
#include "model/guild.h"

/// The commands of the rankings, the player card and the world boss.
namespace ember::rankings {

/// Any ranking list, for the list dialog; the kinds differ in the command's name alone.
struct RankingList {
    static constexpr std::string_view name = "TopZhanLi";
    Reply reply;
    static RankingList read(const Reply& reply) { return {reply}; }
};

/// The world boss's damage ranking, and its fights, for dialogs that read them.
using DamageRanking = Kept<"getPvwbRand">;
using BossFights = Kept<"getPvwbList">;

using AskFriend = Done<"reqFriend">;
/// The leaders' actions on a member: each takes the member's id and the guild's.
using Kick = Done<"delMember">;
using Appoint = Done<"upMember">;
using Demote = Done<"downMember">;
using Transfer = Done<"changeClub">;

/// The members of the guild, for the list that a member's card goes back to.
struct GuildMembers {
    static constexpr std::string_view name = "getClubMember";
    std::vector<ClubMemberEntry> members;
    static GuildMembers read(const Reply& reply) { return {need(reply, 1).listOf<ClubMemberEntry>()}; }
};

} // namespace ember::rankings
