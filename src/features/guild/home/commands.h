#pragma once

#include "core/command.h"
#include "model/guild.h"

/// The commands of the guild list, the guild home and its dialogs.
namespace ember::guild {

/// A guild that the player has just entered: the membership, the guild, and its news when the reply has them.
template <CommandName Name>
struct Entered {
    static constexpr std::string_view name = Name;
    ClubMembership membership;
    ClubRecord record;
    std::optional<std::vector<ClubNewsEntry>> news;

    static Entered read(const Reply& reply) {
        Entered entered{ClubMembership::from(needMap(reply, 1)), ClubRecord::from(needMap(reply, 2)), {}};
        // A guild just founded, or joined at once, brings no news.
        if (!reply[3].isAbsent()) entered.news = reply[3].listOf<ClubNewsEntry>();
        return entered;
    }
    /// As the guild model takes it.
    MyClub asMyClub() const {
        return {.isMember = true, .membership = membership, .record = record, .news = news};
    }
};

using JoinClub = Entered<"joinClub">;
using QuickJoinClub = Entered<"quickJoinClub">;
using CreateClub = Entered<"createClub">;
using ApplyClub = Done<"applyClub">;

/// The guilds whose id is the text searched for.
struct FindClub {
    static constexpr std::string_view name = "findClub";
    std::vector<ClubListEntry> found;
    static FindClub read(const Reply& reply) { return {need(reply, 1).listOf<ClubListEntry>()}; }
};

struct ApplyList {
    static constexpr std::string_view name = "applyList";
    std::vector<JoinRequest> requests;
    static ApplyList read(const Reply& reply) { return {need(reply, 1).listOf<JoinRequest>()}; }
};
using AgreeClub = Done<"agreeClub">;
using DisagreeClub = Done<"disagreeClub">;

struct ClubRank {
    static constexpr std::string_view name = "getClubRank";
    std::vector<ClubRankRow> rows;
    static ClubRank read(const Reply& reply) { return {need(reply, 1).listOf<ClubRankRow>()}; }
};

using ExitClub = Done<"exitClub">;
using DelClub = Done<"delClub">;
using ClubAdmin = Done<"clubAdmin">;
using SetClubNote = Done<"setClubNote">;

/// A gift of equipment: the gifts sent today, this one counted.
struct SendEquip {
    static constexpr std::string_view name = "sendEquip";
    int sentToday = 0;
    static SendEquip read(const Reply& reply) { return {need(reply, 1).integer()}; }
};

/// The guild boss: opening it gives the guild anew, joining its fight the membership.
struct OpenBoss {
    static constexpr std::string_view name = "openBoss";
    ClubRecord record;
    static OpenBoss read(const Reply& reply) { return {ClubRecord::from(needMap(reply, 1))}; }
};
struct JoinBoss {
    static constexpr std::string_view name = "joinBoss";
    ClubMembership membership;
    static JoinBoss read(const Reply& reply) { return {ClubMembership::from(needMap(reply, 1))}; }
};

} // namespace ember::guild
