#pragma once

#include "model/world_cell.h"

namespace ember::territory {

namespace cell = world::cell;

/// The copy of a tapped cell that a menu keeps: later refreshes of the map leave it as it was.
struct TappedCell {
    int x = 0, y = 0;
    int type = 0;
    int level = 0;
    Amount uid = 0;
    Amount cid = 0;
    std::string cname;
    int clv = 0;
    int bossid = 0;
    int protect = 0;
    Amount store = 0;
    Amount cascid = 0;
    /// The order of the castle whose territory holds the cell.
    int castle = 0;
    /// The guild that built a statue.
    Amount buildcid = 0;
    /// For a castle's other cells, its anchor.
    int x1 = 0, y1 = 0;
    /// Set by the boss dialog before it launches.
    int baozang = 0;

    static TappedCell from(const Value& record);
    /// As the dialogs take it.
    Value record() const;

    CellPos pos() const { return {x, y}; }
    bool isField() const { return type >= cell::food && type <= cell::iron; }
    bool isCastle() const { return type == cell::castle || type == cell::castlePart; }
    /// The castle's anchor for its cells, else the cell itself.
    CellPos anchor() const { return type == cell::castlePart ? CellPos{x1, y1} : pos(); }
    /// The cell key of the map's stores.
    int key() const { return world::cellKey(x, y); }
};

} // namespace ember::territory
