#pragma once

#include "features/furnace/forge_rules.h"
#include "model/commands.h"
#include "model/item_store.h"

namespace ember::furnace {

/// Pieces smelted: the points and whatever else the fire gave.
struct Smelted {
    static constexpr std::string_view name = "delEquipnew";
    forge::Yield yield;
    static Smelted read(const Reply& reply) {
        need(reply, 1);
        return {forge::Yield::from(reply)};
    }
};

/// Pieces on offer, each in place of the offer of its kind.
template <CommandName Name>
struct Offers {
    static constexpr std::string_view name = Name;
    Value pieces;
    static Offers read(const Reply& reply) { return {need(reply, 1)}; }
};
using ForgeOffers = Offers<"getForgeEquip">;
using RerolledOffers = Offers<"randEquip">;

/// A piece forged: the materials used, and the piece.
struct Forged {
    static constexpr std::string_view name = "dazaoEquip";
    std::vector<RewardItem> used;
    Equip piece;
    static Forged read(const Reply& reply) {
        return {need(reply, 1).listOf<RewardItem>(), readEquip(need(reply, 2))};
    }
};

/// One item gained: its id and how many.
template <CommandName Name>
struct ItemGained {
    static constexpr std::string_view name = Name;
    int itemid = 0;
    Amount count = 0;
    static ItemGained read(const Reply& reply) { return {need(reply, 1).integer(), need(reply, 2).whole()}; }
};
using MaterialMade = ItemGained<"changeItem">;
using MaterialExchanged = ItemGained<"changeThings">;

/// A list of entries, for a list of the dialog's.
template <CommandName Name>
struct Entries {
    static constexpr std::string_view name = Name;
    Value entries;
    static Entries read(const Reply& reply) { return {need(reply, 1)}; }
};
using MaterialRequestList = Entries<"requireList">;
using ExchangeLog = Entries<"getChangeLog">;

using ExchangeAsked = Done<"oneKeyRequest">;

} // namespace ember::furnace
