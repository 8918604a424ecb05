#pragma once

#include <algorithm>

#include "core/command.h"

/// The activities, the shops, charging, VIP, the tasks and the gifts.
namespace ember::route {

/// The equipment shop.
struct ShopUI {
    static constexpr std::string_view name = "shopUI";
    /// The reply to "getShopZK".
    Reply shop;
};

/// The activity centre.
struct ActivityList {
    static constexpr std::string_view name = "ActivityList";
    enum class Page { Activities, News };
    Page page = Page::Activities;
};

/// The dialog of one activity.
struct Activity {
    static constexpr std::string_view name = "Activity";
    int number = 0;
    /// The reply to "Act" + the number + "Info".
    Reply state;
};

/// The growth tasks.
struct TaskGrow {
    static constexpr std::string_view name = "TaskGrow";
    /// The reply to "getGiftInfoNew".
    Reply gifts;
};

/// The price list of diamonds.
struct Charge {
    static constexpr std::string_view name = "Charge";
};

struct Vip {
    static constexpr std::string_view name = "Vip";
};

struct VipMonthcard {
    static constexpr std::string_view name = "VipMonthcard";
    /// The reply to "getMcardInfo".
    Reply cards;
};

/// Coins for diamonds.
struct ShopBuyCoin {
    static constexpr std::string_view name = "ShopBuyCoin";
};

/// Goods for a currency of a mode: "PvP" the arena's reputation, "Club" the guild's contribution.
struct ShopExchange {
    static constexpr std::string_view name = "ShopExchange";
    std::string catalogue;
};

/// Redeems a gift code.
struct CDkey {
    static constexpr std::string_view name = "CDkey";
    /// 1 is the ordinary gift code.
    int mode = 1;
};

} // namespace ember::route

namespace ember {

/// What the task bars show of the reply to "getGiftInfoNew".
struct TaskSummary {
    std::string mainTask;
    /// None after a refusal, which empties the label and leaves the glow as it is.
    std::optional<bool> claimable;

    static TaskSummary from(const Reply& reply) {
        if (!reply.ok()) return {};
        const auto holdsClaimable = [](const Value& entries) {
            constexpr int done = 2;
            return std::ranges::any_of(entries.items(),
                                       [](const Value& each) { return each["stat"].integer() == done; });
        };
        return {reply[8]["name"].text(), holdsClaimable(reply[1]) || holdsClaimable(reply[6])};
    }
};

} // namespace ember
