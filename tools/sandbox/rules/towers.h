#pragma once

#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace sandbox {

/// What the data file says of the two towers; read anew whenever a world is taken up.
struct TowerRules {
    static constexpr const char* key = "towerRules";
    // The Dark DarkTowerRecord
    Amount startPower = 10;
    /// Seconds between two robberies of one player, while they hold keys.
    double robEvery = 1800;
    int robAtMost = 2;
    /// Attack bonus of a revenge, in percent.
    int revengeBuff = 10;
    /// Names of computer players who rob.
    std::vector<std::string> robbers;
    /// Chances of enemies, a merchant and a chest.
    std::vector<int> events{60, 20, 20};
    /// itemid and count of what a chest holds.
    std::vector<std::array<Amount, 2>> chest;
    /// Bosses by order of "cfg_dark_tower" that the tower deals.
    int bossesDealt = 10;
    // The elite dungeon
    int skyDifficulties = 3;
    std::string skyLocked;
    /// By tid: the name of the first to beat the floor, as the world begins.
    std::map<std::string, std::string> firstKills;
};
SANDBOX_FIELDS(TowerRules, startPower, robEvery, robAtMost, revengeBuff, robbers, events, chest, bossesDealt,
               skyDifficulties, skyLocked, firstKills)

// The Dark DarkTowerRecord of each player

struct Robbery {
    Amount puid = 0;
    Amount count = 0;
    /// When it happened.
    double at = 0;
};
SANDBOX_FIELDS(Robbery, puid, count, at)

struct DarkTowerRecord {
    static constexpr int slots = 3;
    static constexpr const char* key = "darkTower";
    bool created = false;
    int type = 1, iswin = 0;
    Amount power = 0, keys = 0;
    int buytimes = 0, isopen = 0, place = 0;
    std::array<Amount, slots> enemy{};
    std::array<int, slots> show{};
    Amount searchid = 0;
    double lastRobbery = 0;
    std::vector<Robbery> robberies;
};
SANDBOX_FIELDS(DarkTowerRecord, created, type, iswin, power, keys, buytimes, isopen, place, enemy, show,
               searchid, lastRobbery, robberies)

/// The keys that each computer player carries from their robberies.
struct Loot {
    static constexpr const char* key = "darkTowerLoot";
    std::map<Amount, Amount> carried;
};
SANDBOX_FIELDS(Loot, carried)

// The elite dungeon

struct SkyClimb {
    static constexpr const char* key = "skyTower";
    bool begun = false;
    /// Floors beaten, by difficulty from 0.
    std::array<int, 3> cleared{};
};
SANDBOX_FIELDS(SkyClimb, begun, cleared)

/// Who beat each floor first, by tid.
struct SkyFirstKills {
    static constexpr const char* key = "skyFirstKills";
    bool seeded = false;
    std::map<std::string, std::string> names;
};
SANDBOX_FIELDS(SkyFirstKills, seeded, names)

/// Reads the towers' data file into the world.
void seedTowers(Realm& realm, const std::string& resourceFolder);

inline const TowerRules& towerRules(Realm& realm) {
    return stateOf<TowerRules>(realm.world);
}

} // namespace sandbox
