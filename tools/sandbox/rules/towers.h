#pragma once

#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace sandbox {

/// What the data file says of the two towers; read anew whenever a world is taken up.
struct TowerRules {
    static constexpr const char* key = "towerRules";
    // The Dark Tower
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

/// Reads the towers' data file into the world.
void seedTowers(Realm& realm, const std::string& resourceFolder);

inline const TowerRules& towerRules(Realm& realm) {
    return stateOf<TowerRules>(realm.world);
}

} // namespace sandbox
