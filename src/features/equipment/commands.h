#pragma once

#include "contracts/activities.h"
#include "contracts/bag.h"
#include "model/commands.h"
#include "model/item_store.h"
#include "model/shop.h"
#include "model/uinfo.h"
#include "model/user.h"

namespace ember::equipment {

/// Every piece that the player owns.
struct OwnedEquipment {
    static constexpr std::string_view name = "getEquip";
    Value pieces;
    static OwnedEquipment read(const Reply& reply) { return {need(reply, 1)}; }
};

/// A piece put on or taken off: the hero's attributes from equipment, and the player's figures.
struct Worn {
    static constexpr std::string_view name = "setEquip2";
    std::string attributes;
    Uinfo uinfo;
    static Worn read(const Reply& reply) { return {need(reply, 1).text(), Uinfo::from(need(reply, 2))}; }
};

/// The player's mount, and whether the hero rides it.
struct Mount {
    static constexpr std::string_view name = "getHorse";
    HorseRecord horse;
    int onHorse = 0;
    static Mount read(const Reply& reply) {
        return {HorseRecord::from(need(reply, 1)), need(reply, 2).integer()};
    }
};

/// The hero mounted or on foot: the mount's level when mounted, and the power now.
struct Riding {
    static constexpr std::string_view name = "setHorse";
    int onHorse = 0;
    Amount power = 0;
    static Riding read(const Reply& reply) { return {need(reply, 1).integer(), need(reply, 2).whole()}; }
};

/// The player's power.
struct Power {
    static constexpr std::string_view name = "getZhanli";
    Amount power = 0;
    static Power read(const Reply& reply) { return {need(reply, 1).whole()}; }
};

/// An attempt to advance the mount. Outcome 1 grew it: [1, 1, grade, horseep, diamonds, stones, star,
/// stones returned]; outcome 2 gathered blessing: [1, 2, blessing, diamonds, stones, star].
struct MountAdvance {
    static constexpr std::string_view name = "upHorse";
    static constexpr int grew = 1, blessed = 2;
    int outcome = 0;
    std::array<Value, 6> parts;
    static MountAdvance read(const Reply& reply) {
        MountAdvance advance{need(reply, 1).integer(), {}};
        const std::size_t given = advance.outcome == grew ? 6 : 4;
        for (std::size_t part = 0; part < given; ++part) advance.parts[part] = need(reply, part + 2);
        return advance;
    }
};

/// A sale, which the bag books whatever its result.
struct Sale {
    static constexpr std::string_view name = "sellEquip";
    static bool accepts(int) { return true; }
    EquipSale sale;
    static Sale read(const Reply& reply) { return {EquipSale::from(reply)}; }
};

using Locked = Done<"lockEquip">;
/// A hint about rerolling seen; counted whatever the server answers.
struct GuideCounted {
    static constexpr std::string_view name = "updateGuideIndex3";
    static bool accepts(int) { return true; }
    static GuideCounted read(const Reply&) { return {}; }
};

} // namespace ember::equipment
