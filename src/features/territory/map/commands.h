#pragma once

#include "model/commands.h"

namespace ember::territory {

/// The cells around a cell; any result but 0 brings them, when [2] is there.
struct WorldCells {
    static constexpr std::string_view name = "getWorldInfo";
    static bool accepts(int result) { return result != 0; }
    Value cells;
    static WorldCells read(const Reply& reply) { return {reply[1]}; }
};

/// The listed cells, written "x|y,x|y,...".
struct CellsByXy {
    static constexpr std::string_view name = "getWorldByxy";
    static bool accepts(int result) { return result != 0; }
    Value cells;
    /// Like the cells around a cell, a reply without them changes nothing.
    static CellsByXy read(const Reply& reply) { return {reply[1]}; }
};

} // namespace ember::territory
