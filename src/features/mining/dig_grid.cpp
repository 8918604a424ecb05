/*
 * Turns the server's columns into one flat list of two-digit codes and raises their tens digits as
 * digging goes on. A grid comes from fromServer, reveal then works out the states around the dug
 * cells, and dig updates them cell by cell afterwards. Both change the surrounding cells through
 * raise, which does not lower a state.
 */
#include "features/mining/dig_grid.h"

#include <algorithm>
#include <span>

namespace ember::mining {
namespace {

constexpr int dugAsSent = 9;

CellPos offset(CellPos cell, CellPos by) {
    return {cell.x + by.x, cell.y + by.y};
}

} // namespace

DigGrid DigGrid::fromServer(const Value& columns) {
    DigGrid grid;
    for (int x = 1; x <= gridSide; ++x) {
        const Value& column = columns[x - 1];
        for (int y = 1; y <= gridSide; ++y) {
            const int code = column[y - 1].integer();
            // Only what the server can send: 9 for dug, else the content; a code that the screen raised once
            // keeps its content.
            grid.codes_[index({x, y})] = code == dugAsSent || code == 90 ? 90 : std::clamp(code % 10, 0, 9);
        }
    }
    // Set whatever the server sent, so that reveal has at least one dug cell to spread from.
    grid.codes_[index({entranceX, entranceY})] = 90;
    return grid;
}

CellState DigGrid::state(CellPos cell) const {
    switch (code(cell) / 10) {
    case 9: return CellState::Dug;
    case 8: return CellState::Diggable;
    case 7: return CellState::Seen;
    default: return CellState::Hidden;
    }
}

bool DigGrid::hasNeighbour(CellPos cell, CellState wanted) const {
    for (const CellPos step : ringOne) {
        const CellPos next = offset(cell, step);
        if (isInGrid(next) && state(next) == wanted) return true;
    }
    return false;
}

// The two passes stay apart so that scan order cannot matter: cells beside a dug one become
// diggable first, and only those left over are tested against diggable ones.
std::vector<CellPos> DigGrid::reveal() {
    std::vector<CellPos> revealed, pending;
    for (int y = 1; y <= gridSide; ++y) {
        for (int x = 1; x <= gridSide; ++x) {
            (state({x, y}) == CellState::Dug ? revealed : pending).push_back({x, y});
        }
    }
    std::vector<CellPos> stillPending;
    for (const CellPos cell : pending) {
        if (hasNeighbour(cell, CellState::Dug)) {
            raise(cell, CellState::Diggable);
            revealed.push_back(cell);
        } else {
            stillPending.push_back(cell);
        }
    }
    for (const CellPos cell : stillPending) {
        if (hasNeighbour(cell, CellState::Diggable)) {
            raise(cell, CellState::Seen);
            revealed.push_back(cell);
        }
    }
    return revealed;
}

bool DigGrid::raise(CellPos cell, CellState to) {
    // States rank by their enum numbers: a cell at 85 ignores Seen, while 75 raised to Diggable
    // becomes 85 and keeps its content 5.
    if (static_cast<int>(state(cell)) >= static_cast<int>(to)) return false;
    codes_[index(cell)] = static_cast<int>(to) * 10 + content(cell);
    return true;
}

std::vector<CellPos> DigGrid::dig(CellPos cell) {
    std::vector<CellPos> risen;
    if (!isInGrid(cell)) return risen;
    // Writing 90 also clears the content.
    codes_[index(cell)] = 90;
    risen.push_back(cell);
    const auto raiseAround = [&](std::span<const CellPos> ring, CellState to) {
        for (const CellPos step : ring) {
            const CellPos next = offset(cell, step);
            // The bounds test comes first because index has none: from the entrance at (50, 1),
            // the step (0, -1) leads to y 0.
            if (isInGrid(next) && raise(next, to)) risen.push_back(next);
        }
    };
    raiseAround(ringOne, CellState::Diggable);
    raiseAround(ringTwo, CellState::Seen);
    return risen;
}

} // namespace ember::mining
