/*
 * Brings a home's timed state up to date on demand: settleUpkeep compares stored end times with
 * the realm's clock and applies what has come due. upkeepFields, isProtected and endProtection
 * settle first; code that reads Upkeep directly sees the figures of the last settling. The level
 * and the protection flag sit in Manor, their end times in Upkeep, and settling keeps the two in
 * step.
 */
#include "sandbox/rules/manor_upkeep.h"

#include <algorithm>
#include <cmath>

#include "sandbox/rules/world_map.h"

namespace sandbox {
namespace {

// Rounds up, so 0.2 seconds count as 1; a past moment gives 0 or less, which the callers clamp or
// rule out first.
Amount secondsUntil(double moment, double now) {
    return static_cast<Amount>(std::ceil(moment - now));
}

} // namespace

Upkeep& settleUpkeep(Realm& realm, Player& player, Manor& home) {
    Upkeep& upkeep = stateOf<Upkeep>(player);
    const double now = realm.now();
    if (upkeep.upgradeUntil > 0 && upkeep.upgradeUntil <= now) {
        // Cleared so that one upgrade raises the level once.
        upkeep.upgradeUntil = 0;
        home.mlv = std::min(home.mlv + 1, topManorLevel);
        // The map cell carries its own copy of the level.
        if (const world::Cell* cell = world::cellAt(realm, home.x, home.y)) {
            world::Cell raised = *cell;
            raised.level = home.mlv;
            world::setCell(realm, raised);
        }
    }
    if (upkeep.raising != 0 && upkeep.raisedAt <= now) {
        ++upkeep.sciences[upkeep.raising];
        upkeep.raising = 0;
    }
    if (upkeep.hate > 0) {
        // Hostility 40 set at 1000 and settled at 2500 loses 1500 / 600 = 2 whole steps: it
        // becomes 38 and hateSince 2200, so the left-over 300 seconds still count.
        const auto steps = static_cast<Amount>((now - upkeep.hateSince) / hostilityStep);
        if (steps > 0) {
            upkeep.hate = std::max<Amount>(0, upkeep.hate - steps);
            upkeep.hateSince += static_cast<double>(steps) * hostilityStep;
        }
    }
    if (upkeep.def < 0 || upkeep.def > wallCap(home.mlv)) upkeep.def = wallCap(home.mlv);
    // A protection that runs out by itself starts no cooldown here. Whoever starts one must set
    // both the flag and protectUntil, or the next settling ends it.
    if (home.protect != 0 && upkeep.protectUntil <= now) home.protect = 0;
    // An attack of the player's own ends the protection early; its cooldown runs from then.
    if (home.protect == 0 && upkeep.protectUntil > now) {
        upkeep.protectUntil = now;
        upkeep.protectCdUntil = now + protectCooldown;
    }
    return upkeep;
}

Json upkeepFields(Realm& realm, Player& player, Manor& home) {
    const Upkeep& upkeep = settleUpkeep(realm, player, home);
    const double now = realm.now();
    const bool guarded = upkeep.protectUntil > now;
    const bool building = upkeep.upgradeUntil > now;
    return {{"mlv", home.mlv},
            {"repairleft", std::max<Amount>(0, secondsUntil(upkeep.repairUntil, now))},
            {"fire", upkeep.fire},
            {"protect", guarded ? 1 : 0},
            {"def", upkeep.def},
            {"defleft", std::max<Amount>(0, secondsUntil(upkeep.defUntil, now))},
            {"protectleft", guarded ? secondsUntil(upkeep.protectUntil, now) : 0},
            {"cdtleft", !guarded ? std::max<Amount>(0, secondsUntil(upkeep.protectCdUntil, now)) : 0},
            {"hate", upkeep.hate},
            {"building", building ? 1 : 0},
            {"tsleft", building ? secondsUntil(upkeep.upgradeUntil, now) : -1}};
}

void batterHome(Realm& realm, Player& player) {
    Manor& home = stateOf<Manor>(player);
    Upkeep& upkeep = stateOf<Upkeep>(player);
    const Amount full = realm.tables.row("cfg_manor", "level", home.mlv).amount("hp");
    home.manorhp = full - 800;
    upkeep.fire = 1;
    // Level 3 has room for 5 walls and is left with 3.
    upkeep.def = wallCap(home.mlv) - 2;
    upkeep.hate = 40;
    upkeep.hateSince = realm.now();
}

bool isProtected(Realm& realm, Player& player) {
    Manor& home = stateOf<Manor>(player);
    return settleUpkeep(realm, player, home).protectUntil > realm.now();
}

void endProtection(Realm& realm, Player& player) {
    Manor& home = stateOf<Manor>(player);
    Upkeep& upkeep = settleUpkeep(realm, player, home);
    home.protect = 0;
    // If settling has already ended the protection, protectUntil is no longer ahead and its
    // cooldown stands.
    if (upkeep.protectUntil > realm.now()) {
        upkeep.protectUntil = realm.now();
        upkeep.protectCdUntil = realm.now() + protectCooldown;
    }
}

void spendStores(Player& player, Amount food, Amount wood, Amount iron) {
    Stores& stores = stateOf<Stores>(player);
    // All three checks come before the first subtraction, so a refusal leaves the stores whole.
    require(stores.food >= food, "粮食不足");
    require(stores.wood >= wood, "木材不足");
    require(stores.iron >= iron, "铁矿不足");
    stores.food -= food;
    stores.wood -= wood;
    stores.iron -= iron;
}

} // namespace sandbox
