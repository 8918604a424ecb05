#pragma once

#include "model/gift_list.h"
#include "model/item_store.h"
#include "model/marches.h"
#include "model/shop.h"
#include "model/uinfo.h"
#include "model/world_cell.h"

namespace ember::activities {

/// The shop's list whatever the server answers: the screen tells of a refusal itself.
struct ShopOffersAnyway {
    static constexpr std::string_view name = "getShopZK";
    static bool accepts(int) { return true; }
    ShopStock stock;
    static ShopOffersAnyway read(const Reply& reply) { return {ShopStock::from(reply)}; }
};

/// A new list of goods for a price; refusals other than 0 change nothing and say nothing.
struct ShopRefresh {
    static constexpr std::string_view name = "resetShopZK";
    static constexpr std::array success{1};
    ShopStock stock;
    static ShopRefresh read(const Reply& reply) { return {ShopStock::from(reply)}; }
};

/// A purchase in the shop: 1 sold the last of the goods, 2 one of a stock.
struct ShopPurchase {
    static constexpr std::string_view name = "buyEquipZK";
    static constexpr std::array success{1, 2};
    bool restocked = false;
    /// 1: the piece bought, and the player's figures after it.
    Equip piece;
    Uinfo uinfo;
    /// 2: what was bought and paid, and the goods that take its place.
    RewardItem bought;
    Amount price = 0;
    bool paidInCoins = false;
    ShopGoods nextGoods;

    static ShopPurchase read(const Reply& reply) {
        if (reply.result() == 1) return {.piece = readEquip(need(reply, 1)), .uinfo = Uinfo::from(reply[2])};
        const Value& receipt = need(reply, 1);
        return {.restocked = true,
                .bought = RewardItem::from(receipt),
                .price = receipt["price"].whole(),
                .paidInCoins = receipt["buytype"].integer() == 1,
                .nextGoods = ShopGoods::from(need(reply, 2))};
    }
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
        const Reply next{reply[2]};
        GiftClaim claim{reply[1].listOf<RewardItem>(), next.result(), next.message()};
        if (next.ok()) claim.list = GiftList::from(next);
        return claim;
    }
};

/// A daily task replaced by another: the new positions of the two on offer. Refusals are silent.
struct TaskRefresh {
    static constexpr std::string_view name = "refreshTask";
    int task1 = 0, task2 = 0;
    static TaskRefresh read(const Reply& reply) { return {reply[1].integer(), reply[2].integer()}; }
};

/// The player's home: 2 none yet, 3 being built.
struct MyManor {
    static constexpr std::string_view name = "getMyManor";
    static bool accepts(int result) { return result != 0; }
    HomeState home;
    static MyManor read(const Reply& reply) {
        HomeState home{.stage = reply.result()};
        if (home.isBuilt()) home.manor = ManorInfo::from(need(reply, 1));
        if (home.stage == HomeState::Building) home.buildLeft = reply[1].number();
        return {home};
    }
};

struct OwnMarches {
    static constexpr std::string_view name = "getMoveLine";
    std::vector<OwnMarch> marches;
    static OwnMarches read(const Reply& reply) { return {readOwnMarches(need(reply, 1))}; }
};

} // namespace ember::activities
