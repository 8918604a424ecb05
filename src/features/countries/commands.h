#pragma once

#include "model/commands.h"
#include "model/item_store.h"

namespace ember::countries {

/// The reward of a hunt of the country war, into the bag.
struct HuntReward {
    static constexpr std::string_view name = "getHunAward";
    Amount coins = 0;
    std::vector<RewardItem> items;
    Amount reputation = 0;
    static HuntReward read(const Reply& reply) {
        HuntReward reward{need(reply, 3).whole(), {}, reply[5].whole()};
        for (const Value& entry : need(reply, 4).items()) reward.items.push_back(RewardItem::from(entry));
        return reward;
    }
};

} // namespace ember::countries
