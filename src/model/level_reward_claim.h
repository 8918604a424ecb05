#pragma once

#include "model/item_store.h"

namespace ember {

/// The next step of the level rewards claimed, from the level gifts of the activity centre or the home
/// screen's reward: what it gave.
struct LevelRewardClaim {
    static constexpr std::string_view name = "getAct9award";
    std::vector<RewardItem> items;
    static LevelRewardClaim read(const Reply& reply) { return {need(reply, 1).listOf<RewardItem>()}; }
};

} // namespace ember
