#pragma once

#include <array>

#include "model/commands.h"
#include "model/item_store.h"

namespace ember::forge {

inline constexpr std::array<int, 3> materials{61, 62, 63};
/// In smelting points, of one of the player's own material.
constexpr Amount materialPrice = 500;

using Info = ForgeInfo;

/// What can be forged now; null until it has been fetched.
struct Offers {
    Equip ordinary, artifact;

    /// Each piece of the list takes the place of the offer of its kind.
    void take(const Value& pieces);
    bool isComplete() const { return ordinary && artifact; }
};

struct Need {
    int itemid = 0;
    Amount count = 0;
};
/// Without the materials of which it takes none. Throws for an unknown kind of equipment.
std::vector<Need> needsOf(const EquipRecord& offer);
bool canAfford(const ItemStore& items, const EquipRecord& offer);
/// The two that only other players can make.
std::vector<int> foreignMaterials(int ownMaterial);

/// What a smelt has brought.
struct Yield {
    Amount points = 0;
    std::vector<Equip> recast;
    Amount stones = 0;
    /// Red, yellow and blue.
    std::array<Amount, 3> suitFragments{};
    Amount artifactFragments = 0, oil = 0;

    static Yield from(const Value& reply);
};

/// What to ask before these pieces are destroyed; empty when none of them is precious.
std::string smeltWarning(const Lang& tr, const std::vector<Equip>& pieces, bool isGuiding);

} // namespace ember::forge
