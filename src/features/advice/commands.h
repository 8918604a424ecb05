#pragma once

#include "contracts/guild.h"
#include "core/command.h"
#include "model/item_store.h"

namespace ember::advice {

/// What the daily helper lists.
struct DailyAllowances {
    static constexpr std::string_view name = "dailyHelper";
    Value allowances;
    static DailyAllowances read(const Reply& reply) { return {need(reply, 1)}; }
};

/// The level reward just claimed.
struct LevelRewardClaim {
    static constexpr std::string_view name = "getAct9award";
    std::vector<RewardItem> items;
    static LevelRewardClaim read(const Reply& reply) { return {need(reply, 1).listOf<RewardItem>()}; }
};

using Research = Kept<"getMyScience">;

/// The state of one activity, for the activity centre: whatever the server does not refuse.
struct ActivityState {
    static constexpr std::string_view name = "Act9Info";
    static bool accepts(int result) { return result != 0; }
    Reply reply;
    static ActivityState read(const Reply& reply) { return {reply}; }
};
/// The level reward ladder, for the level reward dialog.
using RewardLadder = Kept<"Act9Info">;
using MonthCards = Kept<"getMcardInfo">;
using CaravanInfo = Kept<"getCarInfo">;
using CaravanTargets = Kept<"getRobcarList">;
using MedalPrayers = Kept<"getpetHtime">;

} // namespace ember::advice
