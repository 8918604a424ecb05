#pragma once

#include "model/item_store.h"

namespace ember::events {

/// A reward of the seven-day event taken: [kind 1 welcome, 2 charge, 3 level, 4 half-price].
struct SevenDayAward {
    static constexpr std::string_view name = "getAct1Award";
    std::vector<RewardItem> rewards;
    static SevenDayAward read(const Reply& reply) { return {need(reply, 1).listOf<RewardItem>()}; }
};

/// The next chest of the day's activeness opened.
struct ActivenessChest {
    static constexpr std::string_view name = "getDayActiveAward";
    std::vector<RewardItem> rewards;
    static ActivenessChest read(const Reply& reply) { return {need(reply, 1).listOf<RewardItem>()}; }
};

} // namespace ember::events
