#pragma once

#include <map>

#include "sandbox/rules/homes.h"

/// The upkeep of a home: its defence points, walls, fire, protection and hostility, its upgrade and its
/// technologies. Times are the realm's seconds.
namespace sandbox {

struct Upkeep {
    static constexpr const char* key = "throne-upkeep";
    /// Walls standing; below 0 for as many as the level has room for.
    int def = -1;
    int fire = 0;
    Amount hate = 0;
    /// When the hostility last fell, or was set.
    double hateSince = 0;
    double repairUntil = 0, defUntil = 0, protectUntil = 0, protectCdUntil = 0;
    /// When the home's upgrade ends; 0 when none runs.
    double upgradeUntil = 0;
    /// Technology kind → level.
    std::map<int, int> sciences;
    /// The kind being raised, and when that ends.
    int raising = 0;
    double raisedAt = 0;
};
SANDBOX_FIELDS(Upkeep, def, fire, hate, hateSince, repairUntil, defUntil, protectUntil, protectCdUntil,
               upgradeUntil, sciences, raising, raisedAt)

constexpr int topManorLevel = 8;
constexpr double protectHours = 8 * 3600, protectCooldown = 3600, hostilityStep = 600;
constexpr Amount topHostility = 100;

/// The walls that a home of that level has room for.
constexpr int wallCap(int mlv) {
    return mlv + 2;
}

/// Ends what has run out: the upgrade raises the level, a technology its own, hostility wears off.
Upkeep& settleUpkeep(Realm& realm, Player& player, Manor& home);
/// The fields of the home's record that the upkeep gives.
Json upkeepFields(Realm& realm, Player& player, Manor& home);
/// A home that has seen war: burning, its walls and defence points down, and some hostility.
void batterHome(Realm& realm, Player& player);
/// Whether the home is protected now.
bool isProtected(Realm& realm, Player& player);
/// Ends the protection, as a refused ransom does.
void endProtection(Realm& realm, Player& player);
/// Takes the stores, or refuses and takes nothing.
void spendStores(Player& player, Amount food, Amount wood, Amount iron);

} // namespace sandbox
