#pragma once

#include "features/trial/attempts.h"
#include "features/trial/train_friend.h"
#include "model/commands.h"

namespace ember::trial {

/// The trials' attempts left; a refusal reaches the trial screen too, which shows its message.
struct DailyAttempts {
    static constexpr std::string_view name = "udailyinfo";
    static bool accepts(int) { return true; }
    TrialAttempts attempts;
    static DailyAttempts read(const Reply& reply) { return {TrialAttempts::from(reply)}; }
};

/// The fights in which the player's partner helped others.
struct HelpHistory {
    static constexpr std::string_view name = "getHelpInfo";
    Value entries;
    static HelpHistory read(const Reply& reply) { return {need(reply, 1)}; }
};

/// The friends whose partners may help in a trial, for the invitation dialog.
struct FriendOffers {
    static constexpr std::string_view name = "dailyFriendList";
    std::vector<FriendOffer> offers;
    static FriendOffers read(const Reply& reply) { return {need(reply, 1).listOf<FriendOffer>()}; }
};
using FriendHelp = Done<"friendHelp">;

} // namespace ember::trial
