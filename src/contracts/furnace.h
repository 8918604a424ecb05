#pragma once

#include "contracts/contract.h"
#include "model/equipment.h"

namespace ember::route {

/// The smelting furnace, a main screen.
struct EquipRonglian {
    static constexpr std::string_view name = "EquipRonglian";
    /// Without any, the furnace picks the weakest pieces itself.
    std::vector<Equip> pieces;
    /// Goes on to the forging.
    bool openForging = false;
};

} // namespace ember::route
