#pragma once

#include "model/item_store.h"

/// Which pieces the bag and the picker list, and in which order.
namespace ember {

using PieceTest = std::function<bool(const EquipRecord&)>;

/// The most pieces that are smelted, or devoured, at once.
constexpr std::size_t mostMaterials = 6;

/// One cell of the bag: a piece, or else a stack of that item.
struct BagEntry {
    Equip piece;
    int itemid = 0;
};

/// The unworn pieces that pass the filter and all stacks, in the order of the grid.
std::vector<BagEntry> bagEntries(const ItemStore& items, const PieceTest& filter);

/// Whether the server sells it with the others of its quality.
bool isSoldByQuality(const EquipRecord& piece);
/// These two hold for a locked piece too, which is listed but cannot be chosen.
bool isSmeltable(const EquipRecord& piece);
bool isDevourable(const EquipRecord& piece, EquipId devourer);
bool isTooHighToWear(const EquipRecord& piece, int playerLevel);

/// The worn pieces by their wearer, then those that fit the job, the best first.
void sortForWearing(const ConfigData& tables, std::vector<Equip>& pieces, int job);
/// The cheapest first.
void sortAsMaterials(std::vector<Equip>& pieces);

/// The automatic choices. While a guide runs, only its own pieces are smelted.
std::vector<Equip> weakestToSmelt(const ConfigData& tables, const ItemStore& items, bool isGuiding);
std::vector<Equip> weakestToDevour(const ConfigData& tables, const ItemStore& items, EquipId devourer);

} // namespace ember
