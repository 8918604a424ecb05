#pragma once

#include "model/commands.h"
#include "model/item_store.h"

namespace ember::bag {

/// Everything the player owns, at game entry: pieces, item stacks, medals and the partners sent away.
struct Contents {
    static constexpr std::string_view name = "getBag";
    Value pieces, stacks, medals, partnersApart;
    /// The partners sent away may be missing.
    static Contents read(const Reply& reply) {
        return {need(reply, 1), need(reply, 2), need(reply, 3), reply[4]};
    }
};

/// Ten more places bought: the bag's new capacity.
struct CapacityBought {
    static constexpr std::string_view name = "buyBag";
    int capacity = 0;
    static CapacityBought read(const Reply& reply) { return {need(need(reply, 1), "bag").integer()}; }
};

/// Every plain piece of one quality sold.
struct SoldByQuality {
    static constexpr std::string_view name = "sellEquipByStar";
    Amount coins = 0, stones = 0, count = 0;
    static SoldByQuality read(const Reply& reply) {
        return {need(reply, 1).whole(), need(reply, 2).whole(), need(reply, 3).whole()};
    }
};

/// Gem bags opened: the item of every gem found.
struct GemsFound {
    static constexpr std::string_view name = "openGem";
    std::vector<int> gems;
    static GemsFound read(const Reply& reply) {
        GemsFound read;
        for (const auto& gem : need(reply, 1).items()) read.gems.push_back(gem.integer());
        return read;
    }
};

/// A box, a gift or a treasure opened: what was inside.
template <CommandName Name>
struct Opened {
    static constexpr std::string_view name = Name;
    std::vector<RewardItem> contents;
    static Opened read(const Reply& reply) { return {need(reply, 1).listOf<RewardItem>()}; }
};
using ArenaBoxesOpened = Opened<"openPvpBox">;
using TreasureDug = Opened<"openBaoZangBox">;

} // namespace ember::bag
