#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/scene/node.h"
#include "model/world_cell.h"

namespace ember::territory {

/// What the window holds at one cell: a record with its node, or a terrain piece (no record).
struct CellEntry {
    CellPos cell;
    std::optional<WorldCell> record;
    Ptr<Node> item;
    /// What lives as long as the node (a boss's figure).
    std::shared_ptr<void> keeper;

    bool isTerrain() const { return !record; }
    int type() const { return record ? record->type : world::cell::empty; }
};

/// The cells of the window by a key that, unlike the cell key, also tells apart the frame ring and the void
/// beyond it; within the map it is the cell key.
constexpr int storeKey(int x, int y) {
    if (world::onMap(x, y)) return world::cellKey(x, y);
    constexpr int span = 1024;
    return -1 - ((x + span / 2) * span + (y + span / 2));
}

class CellStore {
public:
    /// The entry of a cell, if the window holds one.
    const CellEntry* at(int x, int y) const;
    const CellEntry* at(CellPos cell) const { return at(cell.x, cell.y); }
    /// The record of a cell of the map, if one is drawn there.
    const WorldCell* recordAt(CellPos cell) const;
    WorldCell* recordAt(CellPos cell);
    /// The treasure spot of a cell.
    const WorldCell* treasureAt(CellPos cell) const;

    /// Replaces the entry of its cell, removing the old node from the drawing.
    void put(CellEntry entry);
    /// Removes the entry and its node.
    void clear(CellPos cell);
    void clearAll();

    void putTreasure(const WorldCell& spot) { treasures_[spot.key()] = spot; }
    void clearTreasure(CellPos cell);
    void clearTreasures() { treasures_.clear(); }

    const std::map<int, CellEntry>& entries() const { return entries_; }
    const std::map<int, WorldCell>& treasures() const { return treasures_; }
    /// Every node of the window, to move them along.
    template <class F>
    void forEachNode(F&& visit) const {
        for (const auto& [key, entry] : entries_) {
            if (entry.item) visit(*entry.item);
        }
    }

private:
    std::map<int, CellEntry> entries_;
    std::map<int, WorldCell> treasures_;
};

} // namespace ember::territory
