#pragma once

#include "core/command.h"
#include "model/friends.h"
#include "model/guild.h"
#include "model/world_boss.h"

/// The commands of the rankings, the player card and the world boss.
namespace ember::rankings {

/// Any of the rankings' lists; they differ in the command's name alone.
using RankingList = RankingReply<"TopZhanLi">;

using DamageRanking = RankingReply<"getPvwbRand">;
using ember::BossFights;

} // namespace ember::rankings
