#pragma once

#include <array>
#include <string>
#include <vector>

#include "contracts/contract.h"
#include "core/command.h"

namespace ember {

/// A place on the partner war's ladder, with its reward.
struct WarRank {
    struct Award {
        int itemid = 0;
        Amount count = 0;
    };

    Amount index = 0;
    /// Only those of an item and a count above 0.
    std::vector<Award> awards;

    static WarRank from(const Value& record);
};

struct WarOpponent {
    Amount uid = 0;
    int ujob = 0, sex = 0, ulv = 0;
    std::string uname;
    /// The guild; empty for none.
    std::string cname;
    Amount petzhanli = 0;
    WarRank rank;

    static WarOpponent from(const Value& record);
    bool isNpc() const;
};

/// A team of the partner war, in fight order: the player's own by partner ids, another's by job and power.
struct WarLineUp {
    struct Place {
        Amount partner = 0;
        int job = 0;
        Amount power = 0;
    };
    static constexpr std::size_t places = 3;
    std::array<Place, places> team;

    static WarLineUp from(const Value& record);
};

} // namespace ember

namespace ember::route {

/// The partner war: ranked fights between teams of mercenaries.
struct Petvpet {
    static constexpr std::string_view name = "Petvpet";
    std::vector<WarOpponent> opponents;
    WarRank own;
    /// The challenges left today.
    int times = 0;

    /// The reply to "getPetWars".
    static Petvpet from(const Reply& reply);
};

/// A team of the partner war, in fight order.
struct PetOrder {
    static constexpr std::string_view name = "PetOrder";
    /// From "LookMyPet" for the player's own team, else from "LookOtherPet".
    WarLineUp lineUp;
    bool own = false;
};

} // namespace ember::route
