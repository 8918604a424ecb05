#pragma once

#include "model/item_store.h"

namespace ember::gifts {

/// One good of the points exchange bought: [slot from 1].
struct ExchangePurchase {
    static constexpr std::string_view name = "buyAct5Item";
    int itemid = 0;
    Amount count = 0;
    static ExchangePurchase read(const Reply& reply) {
        const Value& bought = need(reply, 1);
        return {need(bought, "itemid").integer(), bought["count"].whole()};
    }
};

} // namespace ember::gifts
