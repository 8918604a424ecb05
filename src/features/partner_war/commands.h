#pragma once

#include "contracts/partner_war.h"
#include "core/command.h"
#include "model/arena.h"
#include "model/rank_entry.h"

namespace ember::partner_war {

/// The player's partners in their new order.
struct LineUp {
    static constexpr std::string_view name = "changePet";
    WarLineUp team;
    static LineUp read(const Reply& reply) { return {WarLineUp::from(need(reply, 1))}; }
};

/// The player's own team.
struct OwnLineUp {
    static constexpr std::string_view name = "LookMyPet";
    WarLineUp team;
    static OwnLineUp read(const Reply& reply) { return {WarLineUp::from(need(reply, 1))}; }
};

/// An opponent's team, scouted for diamonds.
struct OpponentLineUp {
    static constexpr std::string_view name = "LookOtherPet";
    WarLineUp team;
    static OpponentLineUp read(const Reply& reply) { return {WarLineUp::from(need(reply, 1))}; }
};

/// The player's standing and the opponents on offer.
struct War {
    static constexpr std::string_view name = "getPetWars";
    route::Petvpet standing;
    static War read(const Reply& reply) { return {route::Petvpet::from(reply)}; }
};

/// One more challenge bought: the challenges left.
struct ChallengesBought {
    static constexpr std::string_view name = "buyPetTimes";
    int times = 0;
    static ChallengesBought read(const Reply& reply) { return {need(need(reply, 1), "times").integer()}; }
};

using WarRanking = RankingReply<"getPetWarsRank">;
using WarReplays = ReplayHistory<"getPetHistoryList">;

} // namespace ember::partner_war
