#pragma once

#include "core/command.h"
#include "model/friends.h"
#include "model/guild.h"
#include "model/world_boss.h"

/// The commands of the rankings, the player card and the world boss.
namespace ember::rankings {

/// Any of the rankings' lists; they differ in the command's name alone.
struct RankingList : RankingReply<"TopZhanLi"> {
    static constexpr std::array<std::string_view, 5> sentAs{"TopZhanShi", "TopLieRen", "TopFaShi",
                                                            "getPvprank", "TopClub"};
    static RankingList read(const Reply& reply) { return {RankingReply::read(reply)}; }
};

using DamageRanking = RankingReply<"getPvwbRand">;
using ember::BossFights;

} // namespace ember::rankings
