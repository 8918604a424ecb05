#pragma once

#include "model/guild.h"

namespace ember {

// The guild's commands that the member list and the player card both send.

/// The leaders' actions on a member: each takes the member's id and the guild's, and its reply says no more
/// than that it succeeded.
using KickMember = Done<"delMember">;
using AppointDeputy = Done<"upMember">;
using DemoteDeputy = Done<"downMember">;
/// The lead handed over: the leader becomes a vice leader.
using HandOverLead = Done<"changeClub">;

/// The members of the guild.
struct ClubMembers {
    static constexpr std::string_view name = "getClubMember";
    std::vector<ClubMemberEntry> members;
    static ClubMembers read(const Reply& reply) { return {need(reply, 1).listOf<ClubMemberEntry>()}; }
};

} // namespace ember
