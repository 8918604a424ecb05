/*
 * Holds the tests and orders that decide which pieces are listed, chosen or sold. The functions
 * keep no state: they query the item store or sort the vector given, so each call reflects the
 * store at that moment. The automatic choices build on the same tests as the manual lists, but add
 * the lock.
 */
#include "features/bag/bag_rules.h"

#include <algorithm>

namespace ember {
namespace {

// Sorts ascending by key and keeps the first six: of nine candidates the three highest drop out,
// while four come back whole. The sort is stable, so equal pieces keep the store's order.
std::vector<Equip> weakest(std::vector<Equip> pieces, const auto& key) {
    std::ranges::stable_sort(pieces, {}, key);
    if (pieces.size() > mostMaterials) pieces.resize(mostMaterials);
    return pieces;
}

} // namespace

std::vector<BagEntry> bagEntries(const ItemStore& items, const PieceTest& filter) {
    auto pieces =
        items.piecesWhere([&](const EquipRecord& piece) { return !piece.isEquiped() && filter(piece); });
    // The guide flag leads the key, and greater puts true before false, so a guide's pieces form
    // an unbroken run at the front. The first loop below relies on that to find where the stacks
    // go.
    std::ranges::stable_sort(pieces, std::greater(), [](const Equip& piece) {
        return std::tuple(piece->isguiding, piece->isAdvEquip(), piece->isGemEquip(), piece->uplv,
                          piece->star, piece->ceid, piece->score);
    });

    // The stacks stand behind a guide's pieces and before all others.
    std::vector<BagEntry> entries;
    auto next = pieces.begin();
    for (; next != pieces.end() && (*next)->isguiding; ++next) entries.push_back({*next});
    // An entry made from an itemid alone leaves the piece null, which is how the grid tells a
    // stack from a piece. The filter is not applied to stacks.
    for (const int itemid : items.shownStacks()) entries.push_back({.itemid = itemid});
    for (; next != pieces.end(); ++next) entries.push_back({*next});
    return entries;
}

bool isSoldByQuality(const EquipRecord& piece) {
    return isSmeltable(piece) && !piece.isUpLv() && !piece.islock && piece.luck == 0;
}

bool isSmeltable(const EquipRecord& piece) {
    return !piece.isEquiped() && !piece.isAdvEquip() && !piece.isGemEquip();
}

bool isDevourable(const EquipRecord& piece, EquipId devourer) {
    return piece.eid != devourer && !piece.isEquiped() && piece.isAdvEquip() && !piece.isGemEquip();
}

// With a player at level 20, a band of 30 may still be worn and one of 31 may not.
bool isTooHighToWear(const EquipRecord& piece, int playerLevel) {
    constexpr int allowance = 10;
    return levelBand(piece.lv) > playerLevel + allowance;
}

void sortForWearing(const ConfigData& tables, std::vector<Equip>& pieces, int job) {
    std::ranges::sort(pieces, std::greater(), [&](const Equip& piece) {
        // The whole order is descending, so the wearer's number is negated to bring lower numbers
        // first: 1 before 2. The eid at the end settles ties, which this unstable sort would
        // otherwise leave in no fixed order.
        return std::tuple(piece->isEquiped(), -piece->euser, piece->isJobFit(job), piece->score,
                          piece->isAdvEquip(), tables.equipLevel(piece->ceid), piece->eid);
    });
}

void sortAsMaterials(std::vector<Equip>& pieces) {
    std::ranges::stable_sort(pieces, {},
                             [](const Equip& piece) { return std::pair(piece->star, piece->lv); });
}

std::vector<Equip> weakestToSmelt(const ConfigData& tables, const ItemStore& items, bool isGuiding) {
    const auto isCandidate = [isGuiding](const EquipRecord& piece) {
        // While guiding, the guide flag alone decides; the smeltable and lock tests belong to the
        // other branch only.
        return isGuiding ? piece.isguiding : isSmeltable(piece) && !piece.islock;
    };
    return weakest(items.piecesWhere(isCandidate), [&tables](const Equip& piece) {
        return std::tuple(piece->ismain, piece->star, tables.equipLevel(piece->ceid));
    });
}

std::vector<Equip> weakestToDevour(const ConfigData& tables, const ItemStore& items, EquipId devourer) {
    const auto isCandidate = [devourer](const EquipRecord& piece) {
        return isDevourable(piece, devourer) && !piece.islock;
    };
    return weakest(items.piecesWhere(isCandidate), [&tables](const Equip& piece) {
        return std::pair(piece->star, tables.equipLevel(piece->ceid));
    });
}

} // namespace ember
