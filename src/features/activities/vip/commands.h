#pragma once

#include "model/equipment.h"
#include "model/item_store.h"

namespace ember::vip {

/// What a gift code gives: currencies, and items as "id|count,...".
struct CdKeyGift {
    static constexpr std::string_view name = "getCdKeyGift";
    Amount coin = 0, ug = 0, s1 = 0;
    std::optional<std::vector<RewardItem>> items;

    static CdKeyGift read(const Reply& reply) {
        const Value& gift = need(reply, 1);
        CdKeyGift read{gift["coin"].whole(), gift["ug"].whole(), gift["s1"].whole(), std::nullopt};
        if (gift["items"].isGiven()) read.items = RewardItem::parse(gift["items"].text());
        return read;
    }
};

/// A code of a test run: diamonds, and the VIP level that they bring.
struct TestCdKey {
    static constexpr std::string_view name = "changeCDKEY";
    Amount diamonds = 0;
    int vip = 0;
    static TestCdKey read(const Reply& reply) { return {need(reply, 1).whole(), need(reply, 2).integer()}; }
};

/// The login reward: coins, diamonds and now and then a piece.
struct LoginGiftRecord {
    Amount coin = 0, g = 0;
    int day = 0;
    Equip piece;
};

struct LoginGiftClaim {
    static constexpr std::string_view name = "getGift";
    LoginGiftRecord gift;
    static LoginGiftClaim read(const Reply& reply) {
        const Value& record = need(reply, 1);
        LoginGiftClaim read{{record["coin"].whole(), record["g"].whole(), record["day"].integer(), nullptr}};
        const Value& equip = record["equip"];
        if (equip[0].integer() != 0) read.gift.piece = readEquip(need(equip, 1));
        return read;
    }
};

} // namespace ember::vip
