#pragma once

#include "core/command.h"
#include "core/text.h"
#include "model/item_store.h"
#include "model/uinfo.h"

namespace ember::exchange {

/// Coins bought for diamonds: "buyCoin" one purchase, "buyCoinAll" all that are left today.
struct CoinPurchase {
    static constexpr std::string_view name = "buyCoin";
    static constexpr std::array<std::string_view, 1> sentAs{"buyCoinAll"};
    Amount coins = 0;
    Uinfo uinfo;
    static CoinPurchase read(const Reply& reply) {
        return {need(reply, 1).whole(), Uinfo::from(need(reply, 2))};
    }
};

/// Catalogue goods for reputation ("itemChange") or for guild contribution ("changeItemByDonate").
struct CatalogueExchange {
    static constexpr std::string_view name = "itemChange";
    static constexpr std::array<std::string_view, 1> sentAs{"changeItemByDonate"};
    std::vector<RewardItem> goods;
    Amount spent = 0;
    static CatalogueExchange read(const Reply& reply) {
        return {need(reply, 1).listOf<RewardItem>(), need(reply, 2).whole()};
    }
};

/// The honour shop's goods ids, "a,b,c" with 0 for none.
inline std::vector<Amount> goodsIds(const Value& joined) {
    std::vector<Amount> ids;
    for (const Value& id : split(joined.text(), ','))
        if (const Amount read = id.whole(); read != 0) ids.push_back(read);
    return ids;
}

/// The honour shop's list: "getHonorShop", or "resetHonorShop" for a new one.
struct HonourList {
    static constexpr std::string_view name = "getHonorShop";
    static constexpr std::array<std::string_view, 1> sentAs{"resetHonorShop"};
    std::vector<Amount> goods, buys;
    int reset = 0;
    static HonourList read(const Reply& reply) {
        const Value& record = need(reply, 1);
        return {goodsIds(record["goods"]), goodsIds(record["buys"]), record["reset"].integer()};
    }
};

} // namespace ember::exchange
