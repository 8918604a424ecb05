#pragma once

#include "core/value.h"

namespace ember {
struct User;
}

namespace ember::battle {

/// The player's side stands on the left and faces right.
enum class Side { Player = 1, Enemy = 2 };

constexpr int maxRolesOfSide = 10;

/// The id by which a log names the role at that position of a side: 10, 11 ... and 20, 21 ...
constexpr int roleId(Side side, int position) {
    return static_cast<int>(side) * maxRolesOfSide + position;
}

/// Who a role is. An avatar needs only its `picIndex` and perhaps its `horse`.
struct RoleData {
    std::string name;
    /// 0 for a monster.
    int job = 0;
    int sex = 0;
    int lv = 0;
    Amount maxHp = 0, currentHp = 0;
    /// A maximum of 0: it has no MP.
    Amount maxMp = 0, currentMp = 0;
    bool isBoss = false;
    int picIndex = 0;
    /// The mount ridden; 0 on foot.
    int horse = 0;

    /// Reads a role of a fight log. Throws for one that cannot stand on the field.
    static RoleData from(const Value& record);
    /// The player's own hero, on its mount while it rides.
    static RoleData heroOf(const User& user);

    bool hasHeroPicture() const { return picIndex / 1000 == 13; }
};

} // namespace ember::battle
