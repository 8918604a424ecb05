#pragma once

#include "core/command.h"
#include "model/item_store.h"

namespace ember {

/// One honour goods exchanged, by the honour shop (its goods id) or the arena across servers (the item id).
struct HonourExchange {
    static constexpr std::string_view name = "buyHonorShop";
    RewardItem goods;
    /// The honour paid: the arena's shop names it after the goods, the honour shop as the goods' `price`.
    Amount spent = 0;
    /// The goods id that the honour shop marks as bought; the arena's goods have none, and 0 stands for it.
    Amount goodsId = 0;

    static HonourExchange read(const Reply& reply) {
        const Value& bought = need(reply, 1);
        need(bought, "itemid");
        need(bought, "count");
        const Amount spent = reply[2].isAbsent() ? need(bought, "price").whole() : reply[2].whole();
        return {RewardItem::from(bought), spent, bought["buyeid"].whole()};
    }
};

} // namespace ember
