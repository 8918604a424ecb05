#pragma once

#include <optional>

#include "core/command.h"
#include "model/equipment.h"
#include "model/item_store.h"
#include "model/uinfo.h"

namespace ember {

/// One goods of the equipment shop: a piece, or an item.
struct ShopGoods {
    /// Pieces are rows of `cfgEquip` from this id on; below it, goods are items.
    static constexpr Amount firstPiece = 1000;

    /// The goods' own id, which a purchase names.
    Amount eid = 0;
    /// The row of what is sold.
    ServerKey ceid;
    Amount price = 0;
    /// 8, 5 and 2 are discounts with a badge of their own.
    int rate = 0;
    /// For VIPs.
    bool senior = false;
    /// Of an item: how many.
    Amount num = 0;
    /// Of a piece: the record that its picture and card show.
    Equip piece;

    static ShopGoods from(const Value& goods);
    bool isPiece() const { return ceid.number() >= firstPiece; }
};

/// The shop's list as "getShopZK" and "resetShopZK" give it. A refusal keeps its message.
struct ShopStock {
    int result = 0;
    std::string message;
    /// The refreshes bought, and the progress behind the rate label.
    int reset = 0;
    Amount n = 0;
    std::vector<ShopGoods> goods;
    /// Shown in red where the server sends one.
    std::optional<std::string> notice;

    static ShopStock from(const Reply& reply);
    bool ok() const { return result == 1; }
};

/// The shop's list, for its screen.
struct ShopOffers {
    static constexpr std::string_view name = "getShopZK";
    ShopStock stock;
    static ShopOffers read(const Reply& reply) { return {ShopStock::from(reply)}; }
};

/// A purchase in the shop, from its screen or an item's card: 1 sold the last of the goods, 2 one of a stock.
struct BuyShopGoods {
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

    static BuyShopGoods read(const Reply& reply) {
        if (reply.result() == 1) return {.piece = readEquip(need(reply, 1)), .uinfo = Uinfo::from(reply[2])};
        const Value& receipt = need(reply, 1);
        return {.restocked = true,
                .bought = RewardItem::from(receipt),
                .price = receipt["price"].whole(),
                .paidInCoins = receipt["buytype"].integer() == 1,
                .nextGoods = ShopGoods::from(need(reply, 2))};
    }
};
} // namespace ember
