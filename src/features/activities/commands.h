#pragma once

#include "model/gift_list.h"
#include "model/item_store.h"
#include "model/manor_commands.h"
#include "model/marches.h"
#include "model/shop.h"
#include "model/uinfo.h"
#include "model/world_cell.h"

namespace ember::activities {

/// A new list of goods for a price; refusals other than 0 change nothing and say nothing.
struct ShopRefresh {
    static constexpr std::string_view name = "resetShopZK";
    static constexpr std::array success{1};
    ShopStock stock;
    static ShopRefresh read(const Reply& reply) { return {ShopStock::from(reply)}; }
};

/// A task's or a gift's reward claimed, with the list as it now stands.
struct GiftClaim {
    static constexpr std::string_view name = "getGiftNew";
    std::vector<RewardItem> rewards;
    /// The new list's own result, and its message where it is a refusal.
    int listResult = 0;
    std::string listMessage;
    GiftList list;

    static GiftClaim read(const Reply& reply) {
        const Reply next{need(reply, 2)};
        GiftClaim claim{need(reply, 1).listOf<RewardItem>(), next.result(), next.message()};
        if (next.ok()) claim.list = GiftList::from(next);
        return claim;
    }
};

/// A daily task replaced by another: the new positions of the two on offer. Refusals are silent.
struct TaskRefresh {
    static constexpr std::string_view name = "refreshTask";
    int task1 = 0, task2 = 0;
    static TaskRefresh read(const Reply& reply) {
        return {need(reply, 1).integer(), need(reply, 2).integer()};
    }
};

} // namespace ember::activities
