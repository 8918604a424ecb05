#pragma once

#include "core/command.h"

namespace ember {

/// The player's place in a guild; all 0 without one.
struct ClubMembership {
    Amount clubid = 0;
    int postid = 0;

    /// Reads the reply to "getMyClub".
    static ClubMembership from(const Reply& reply) {
        if (!reply.ok()) return {};
        return {reply[2]["cid"].whole(), reply[1]["state"].integer()};
    }
};

namespace route {

/// The list of guilds, for a player who has none.
struct ClubUI {
    static constexpr std::string_view name = "clubUI";
    /// The reply to "getMyClub" with the result 2.
    Reply myClub;
};

/// The player's guild.
struct ClubMember {
    static constexpr std::string_view name = "clubMember";
    /// The reply to "getMyClub" with the result 1.
    Reply myClub;
};

} // namespace route
} // namespace ember
