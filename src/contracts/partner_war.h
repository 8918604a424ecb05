#pragma once

#include "contracts/contract.h"
#include "core/command.h"

namespace ember::route {

/// The partner war: ranked fights between teams of mercenaries.
struct Petvpet {
    static constexpr std::string_view name = "Petvpet";
    /// The reply to "getPetWars".
    Reply war;
};

/// A team of the partner war, in fight order.
struct PetOrder {
    static constexpr std::string_view name = "PetOrder";
    /// The reply to "LookMyPet" for the player's own team, else to "LookOtherPet".
    Reply lineUp;
    bool own = false;
};

} // namespace ember::route
