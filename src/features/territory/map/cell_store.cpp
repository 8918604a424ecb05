/*
 * Keeps the window's entries and the treasure spots in two separate maps, so clearing or replacing
 * an entry leaves the spot at its cell alone. Entries use storeKey, which also covers cells off
 * the map; treasures use the plain cell key, so their lookups check onMap first.
 */
#include "features/territory/map/cell_store.h"

namespace ember::territory {

const CellEntry* CellStore::at(int x, int y) const {
    const auto found = entries_.find(storeKey(x, y));
    return found == entries_.end() ? nullptr : &found->second;
}

const WorldCell* CellStore::recordAt(CellPos cell) const {
    const CellEntry* entry = at(cell);
    return entry && entry->record ? &*entry->record : nullptr;
}

WorldCell* CellStore::recordAt(CellPos cell) {
    const auto found = entries_.find(storeKey(cell.x, cell.y));
    return found == entries_.end() || !found->second.record ? nullptr : &*found->second.record;
}

const WorldCell* CellStore::treasureAt(CellPos cell) const {
    if (!world::onMap(cell.x, cell.y)) return nullptr;
    const auto found = treasures_.find(world::cellKey(cell.x, cell.y));
    return found == treasures_.end() ? nullptr : &found->second;
}

// A cell without an entry gets an empty one from operator[], which has no node to remove. Putting
// back an entry with the same node keeps that node in the drawing.
void CellStore::put(CellEntry entry) {
    CellEntry& held = entries_[storeKey(entry.cell.x, entry.cell.y)];
    if (held.item && held.item != entry.item) held.item->removeFromParent();
    held = std::move(entry);
}

void CellStore::clear(CellPos cell) {
    const auto found = entries_.find(storeKey(cell.x, cell.y));
    if (found == entries_.end()) return;
    if (found->second.item) found->second.item->removeFromParent();
    entries_.erase(found);
}

void CellStore::clearAll() {
    for (auto& [key, entry] : entries_) {
        if (entry.item) entry.item->removeFromParent();
    }
    entries_.clear();
}

void CellStore::clearTreasure(CellPos cell) {
    if (world::onMap(cell.x, cell.y)) treasures_.erase(world::cellKey(cell.x, cell.y));
}

} // namespace ember::territory
