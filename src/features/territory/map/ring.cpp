/*
 * Compares the windows of 9 by 9 cells around the old and the new centre to find what to ask for
 * and what to let go. Well inside the map, a move from (100, 100) to (102, 100) asks for 56 cells
 * and drops the 18 with x of 96 or 97.
 */
#include "features/territory/map/ring.h"

#include <cstdlib>

namespace ember::territory {
namespace {

constexpr int windowReach = 4;
constexpr int ringInner = 3;

} // namespace

Ring ringBetween(CellPos from, CellPos to) {
    Ring ring;
    for (int i = -windowReach; i <= windowReach; ++i) {
        for (int j = -windowReach; j <= windowReach; ++j) {
            const CellPos asked{to.x + i, to.y + j};
            if (world::onMap(asked.x, asked.y) &&
                (std::abs(asked.x - from.x) >= ringInner || std::abs(asked.y - from.y) >= ringInner))
                ring.wanted.push_back(asked);
            const CellPos held{from.x + i, from.y + j};
            // No map check here, as the window also holds entries for the frame and the void
            // beyond it.
            if (std::abs(held.x - to.x) > windowReach || std::abs(held.y - to.y) > windowReach)
                ring.dropped.push_back(held);
        }
    }
    return ring;
}

std::string Ring::request() const {
    std::string text;
    for (const CellPos cell : wanted) {
        if (!text.empty()) text += ",";
        text += std::to_string(cell.x) + "|" + std::to_string(cell.y);
    }
    return text;
}

} // namespace ember::territory
