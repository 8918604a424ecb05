#pragma once

#include "core/command.h"
#include "model/arena.h"
#include "model/rank_entry.h"

namespace ember::partner_war {

/// The player's partners in their new order.
struct LineUp {
    static constexpr std::string_view name = "changePet";
    Value team;
    static LineUp read(const Reply& reply) { return {need(reply, 1)}; }
};

/// One more challenge bought: the challenges left.
struct ChallengesBought {
    static constexpr std::string_view name = "buyPetTimes";
    int times = 0;
    static ChallengesBought read(const Reply& reply) { return {need(need(reply, 1), "times").integer()}; }
};

// Replies that the screens they open read whole.
using War = Kept<"getPetWars">;
using WarRanking = RankingReply<"getPetWarsRank">;
using WarReplays = ReplayHistory<"getPetHistoryList">;
using OwnLineUp = Kept<"LookMyPet">;
using OpponentLineUp = Kept<"LookOtherPet">;

} // namespace ember::partner_war
