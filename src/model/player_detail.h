#pragma once

#include <string>
#include <vector>

#include "core/command.h"
#include "model/equipment.h"

namespace ember {

/// Who another player is, as the card heads them.
struct PlayerInfo {
    Amount uid = 0;
    int ujob = 0, sex = 0, ulv = 0;
    std::string uname;
    /// The guild's name.
    std::string cname;
    Amount zhanli = 0;
    /// The title worn (chenghao).
    int nowchid = 0;
};

/// How they look and what lifts them: the mount's level (0 on foot) and the attributes of what they wear, of
/// the mount and of the partner aura, as "id|value,...".
struct PlayerLooks {
    int horse = 0;
    std::string ep, horseep, partneraura;
};

/// The reply to "getPvpDetail": another player's card.
struct PlayerDetail {
    static constexpr std::string_view name = "getPvpDetail";
    PlayerInfo uinfo;
    PlayerLooks uequip;
    /// What the player wears, as the server lists it.
    std::vector<Equip> equips;

    static PlayerDetail read(const Reply& reply);
};

} // namespace ember
