#pragma once

#include "model/item_store.h"

namespace ember::benefits {

/// Today's first-charge reward.
struct FirstChargeClaim {
    static constexpr std::string_view name = "getAct6FirstPay";
    std::vector<RewardItem> rewards;
    static FirstChargeClaim read(const Reply& reply) { return {need(reply, 1).listOf<RewardItem>()}; }
};

/// The lowest cumulative tier reached and not yet claimed.
struct CumulativeClaim {
    static constexpr std::string_view name = "getAct6Reward";
    std::vector<RewardItem> rewards;
    static CumulativeClaim read(const Reply& reply) { return {need(reply, 1).listOf<RewardItem>()}; }
};

/// A charge threshold's dumplings, which the festival counts apart from the bag. Refusals are silent.
struct ThresholdClaim {
    static constexpr std::string_view name = "getAct13Award";
    Amount dumplings = 0;
    static ThresholdClaim read(const Reply& reply) { return {need(reply, 1).whole()}; }
};

/// One of the limited goods of the benefits.
struct LimitedPurchase {
    static constexpr std::string_view name = "buyAct8Item";
    RewardItem bought;
    static LimitedPurchase read(const Reply& reply) {
        return {{need(reply, 1).integer(), need(reply, 2).whole()}};
    }
};

/// One gift pack.
struct PackPurchase {
    static constexpr std::string_view name = "buyAct15Item";
    RewardItem bought;
    static PackPurchase read(const Reply& reply) { return {RewardItem::from(need(reply, 1))}; }
};

} // namespace ember::benefits
