#include "features/furnace/forge_rules.h"

#include <algorithm>

#include "features/furnace/improved_slots.h"
#include "model/party.h"

namespace ember::forge {
namespace {

struct Recipe {
    std::array<int, materials.size()> ordinary, artifact;
};

constexpr std::array<Recipe, 8> recipes{{
    {{1, 1, 1}, {7, 7, 7}},  // weapon
    {{2, 0, 1}, {11, 3, 7}}, // helmet
    {{0, 1, 2}, {3, 7, 11}}, // belt
    {{1, 1, 1}, {7, 7, 7}},  // boots
    {{1, 1, 1}, {7, 7, 7}},  // necklace
    {{2, 1, 0}, {11, 7, 3}}, // bracer
    {{0, 1, 2}, {3, 7, 11}}, // ring
    {{1, 2, 0}, {7, 11, 3}}, // clothes
}};

using Improved = route::NewEquipWarm::Offer;

std::optional<Improved> slotImprovedBy(const Party& party, const Equip& piece) {
    const auto beats = [&](Wearer wearer, int slot) {
        return equipCompare(party.tables, piece, party.items.worn(wearer, slot));
    };
    const int weaker = slotsToCompare(party, hero, piece->etype).front();
    if (piece->isJobFit(party.user.ujob) && beats(hero, weaker)) return Improved{hero, weaker};
    for (const Partner& partner : party.roster.ofJob(piece->ejob)) {
        if (beats(partner->partnerid, piece->etype)) return Improved{partner->partnerid, piece->etype};
    }
    return std::nullopt;
}

} // namespace

void Offers::take(const Value& pieces) {
    for (const Value& record : pieces.items()) {
        const Equip piece = readEquip(record);
        (piece->isAdvEquip() ? artifact : ordinary) = piece;
    }
}

std::vector<Need> needsOf(const EquipRecord& offer) {
    const Recipe& recipe = recipes.at(static_cast<std::size_t>(offer.etype - 1));
    const auto& counts = offer.isAdvEquip() ? recipe.artifact : recipe.ordinary;
    std::vector<Need> needs;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (counts[i] > 0) needs.push_back({materials[i], counts[i]});
    }
    return needs;
}

bool canAfford(const ItemStore& items, const EquipRecord& offer) {
    return std::ranges::all_of(
        needsOf(offer), [&](const Need& need) { return items.getItemCount(need.itemid) >= need.count; });
}

std::vector<int> foreignMaterials(int ownMaterial) {
    std::vector<int> others(materials.begin(), materials.end());
    std::erase(others, ownMaterial);
    return others;
}

Yield Yield::from(const Value& reply) {
    Yield yield{.points = reply[1].whole(),
                .stones = reply[3].whole(),
                .suitFragments = {reply[4].whole(), reply[5].whole(), reply[6].whole()},
                .artifactFragments = reply[7].whole(),
                .oil = reply[8].whole()};
    for (const Value& pair : reply[2].items()) yield.recast.push_back(readEquip(pair[1]));
    return yield;
}

std::string smeltWarning(const Lang& tr, const std::vector<Equip>& pieces, bool isGuiding) {
    const bool suit = std::ranges::any_of(pieces, &EquipRecord::isSuit);
    const bool orange = std::ranges::any_of(
        pieces, [](const Equip& piece) { return piece->isOrangeEquip() && !piece->isSuit(); });
    if (orange && suit) return tr("即将被熔炼的装备中含有橙色装备和套装，是否继续？");
    if (suit) return tr("即将被熔炼的装备中含有套装，是否继续？");
    if (orange && !isGuiding) return tr("即将被熔炼的装备中含有橙色装备，是否继续？");
    return {};
}

std::vector<Improved> improvedSlots(const Party& party, const std::vector<Equip>& pieces) {
    std::map<Wearer, int> slots;
    for (const Equip& piece : pieces) {
        if (const auto improved = slotImprovedBy(party, piece)) slots[improved->wearer] = improved->slot;
    }
    std::vector<Improved> ordered;
    const auto append = [&](Wearer wearer) {
        if (slots.contains(wearer)) ordered.push_back({wearer, slots[wearer]});
    };
    append(hero);
    for (const Partner& partner : party.roster.partnerlist) append(partner->partnerid);
    return ordered;
}

} // namespace ember::forge
