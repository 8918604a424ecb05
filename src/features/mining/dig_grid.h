#pragma once

#include <optional>
#include <vector>

#include "core/value.h"

namespace ember::mining {

constexpr int gridSide = 100;
/// The entrance, always dug.
constexpr int entranceX = 50, entranceY = 1;

/// What the player knows of a cell: the tens digit of its code.
enum class CellState { Hidden = 0, Seen = 7, Diggable = 8, Dug = 9 };

struct CellPos {
    int x = 0, y = 0;
    bool operator==(const CellPos&) const = default;
};

/// The key of a cell among the nodes, 100y + x.
constexpr int cellKey(CellPos cell) {
    return gridSide * cell.y + cell.x;
}
constexpr bool isInGrid(CellPos cell) {
    return cell.x >= 1 && cell.x <= gridSide && cell.y >= 1 && cell.y <= gridSide;
}

/// The dig map's codes, x and y from 1 to 100: the tens digit tells the state, the units digit what lies
/// there.
class DigGrid {
public:
    /// From the map as the server sends it: 100 columns of 100 codes, 9 for a dug cell. Columns or codes that
    /// are missing count as untouched ground.
    static DigGrid fromServer(const Value& columns);

    int code(CellPos cell) const { return codes_[index(cell)]; }
    CellState state(CellPos cell) const;
    int content(CellPos cell) const { return code(cell) % 10; }

    /// Marks what is dug, what can be dug beside it and what is seen beyond; returns the revealed cells.
    std::vector<CellPos> reveal();
    /// Digs a cell: it becomes dug, its four neighbours at least diggable and the eight cells two steps away
    /// at least seen. Returns the cells whose state rose, the dug one first.
    std::vector<CellPos> dig(CellPos cell);

private:
    DigGrid() : codes_(gridSide * gridSide, 0) {}
    static std::size_t index(CellPos cell) { return (cell.x - 1) * gridSide + (cell.y - 1); }
    /// Raises a cell to at least that state; whether it rose.
    bool raise(CellPos cell, CellState to);
    bool hasNeighbour(CellPos cell, CellState state) const;

    std::vector<int> codes_;
};

/// The cells two steps away, as the dig reveals them.
constexpr CellPos ringOne[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
constexpr CellPos ringTwo[] = {{2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}, {0, -2}, {1, -1}};

} // namespace ember::mining
