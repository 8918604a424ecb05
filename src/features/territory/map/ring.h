#pragma once

#include <string>
#include <vector>

#include "model/world_cell.h"

namespace ember::territory {

/// What a ring load asks for and lets go of, when the view moves from the window around `from` to the one
/// around `to`.
struct Ring {
    /// Cells of the new window at least 3 cells from the old centre, within the map, in the order asked.
    std::vector<CellPos> wanted;
    /// Cells of the old window more than 4 cells from the new centre.
    std::vector<CellPos> dropped;

    /// "x|y,x|y,...", as "getWorldByxy" takes them.
    std::string request() const;
};

Ring ringBetween(CellPos from, CellPos to);

} // namespace ember::territory
