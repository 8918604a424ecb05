#pragma once

#include "model/commands.h"

namespace ember::trial {

/// The trials' attempts left; a refusal reaches the trial screen too, which shows its message.
struct DailyAttempts {
    static constexpr std::string_view name = "udailyinfo";
    static bool accepts(int) { return true; }
    Reply reply;
    static DailyAttempts read(const Reply& reply) { return {reply}; }
};

/// The fights in which the player's partner helped others.
struct HelpHistory {
    static constexpr std::string_view name = "getHelpInfo";
    Value entries;
    static HelpHistory read(const Reply& reply) { return {need(reply, 1)}; }
};

/// The friends whose partners may help in a trial, for the invitation dialog.
using FriendOffers = Kept<"dailyFriendList">;
using FriendHelp = Done<"friendHelp">;

} // namespace ember::trial
