/*
 * Pays and receives goods for a player. Currencies live in fields of the player record and other
 * items in a map, and holding and countOf hide the difference: the first gives a place to write,
 * the second just reads.
 */
#include "sandbox/rules.h"
#include "sandbox/wire.h"

namespace sandbox {
namespace {

/// What the player record keeps apart from the items.
constexpr std::pair<int, Amount Player::*> currencies[] = {
    {item::coins, &Player::ucoin}, {item::diamonds, &Player::ug}, {item::experience, &Player::uexp}};

// An item the player lacks gets an empty stack in the map, which is why plain reads go through
// countOf.
Amount& holding(Player& player, int itemid) {
    for (const auto& [currency, field] : currencies) {
        if (currency == itemid) return player.*field;
    }
    return player.items[itemid];
}

void raiseLevel(const Realm& realm, Player& player) {
    // Experience is not used up, so maxexp is a running total, and one large grant can raise
    // several levels.
    while (player.ulv < topLevel &&
           player.uexp >= realm.tables.row("cfg_exp", "lv", player.ulv).amount("maxexp"))
        ++player.ulv;
}

} // namespace

Amount countOf(const Player& player, int itemid) {
    for (const auto& [currency, field] : currencies) {
        if (currency == itemid) return player.*field;
    }
    return player.items.contains(itemid) ? player.items.at(itemid) : 0;
}

void charge(const Realm& realm, Player& player, const Goods& price) {
    // Entries for the same item are summed first: 5 and 7 of one item need 12 in hand. The totals
    // are all checked before the first is taken, so a refusal takes nothing.
    std::map<int, Amount> totals;
    for (const auto& [itemid, count] : price) {
        require(count >= 0, "数量错误");
        totals[itemid] += count;
    }
    for (const auto& [itemid, count] : totals) {
        const Row* row = realm.tables.find("cfg_item", "itemid", itemid);
        require(countOf(player, itemid) >= count, (row ? row->text("name") : "道具") + "不足");
    }
    for (const auto& [itemid, count] : totals) holding(player, itemid) -= count;
    std::erase_if(player.items, [](const auto& stack) { return stack.second == 0; });
}

void grant(const Realm& realm, Player& player, const Goods& goods) {
    for (const auto& [itemid, count] : goods) {
        if (count > 0) holding(player, itemid) += count;
    }
    raiseLevel(realm, player);
}

int bagCount(const Player& player) {
    constexpr int artifactFragment = 4, lastHiddenItem = 10;
    const auto pieces =
        std::ranges::count_if(player.pieces, [](const auto& each) { return each.second.euser == 0; });
    const auto stacks = std::ranges::count_if(player.items, [](const auto& stack) {
        const auto& [itemid, count] = stack;
        // Up to item 10 just the stones and item 4 count; from item 11 on every stack does.
        return count > 0 && (itemid == item::stones || itemid == artifactFragment || itemid > lastHiddenItem);
    });
    return static_cast<int>(pieces + stacks);
}

} // namespace sandbox
