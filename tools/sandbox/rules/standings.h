#pragma once

#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace sandbox {

/// What the rankings know beyond the players themselves, from their data file.
struct RankingData {
    static constexpr const char* key = "rankings";
    bool seeded = false;
    /// By player name.
    std::map<std::string, std::string> signatures;
};
SANDBOX_FIELDS(RankingData, seeded, signatures)

/// The world boss: ten bosses that the whole server fights one after another.
struct WorldBossState {
    static constexpr const char* key = "worldboss";
    struct Boss {
        std::string name;
        int lv = 1;
        Amount zhanli = 0;
    };
    struct Fought {
        Amount uid = 0;
        std::string uname;
        int boss = 0;
        Amount damage = 0;
        double ts = 0;
        /// What "pvwbReplay" plays again.
        Amount logid = 0;
        Json replay;
    };
    std::vector<Boss> bosses;
    /// The boss that stands now, from 1; beyond the last, all are dead.
    int id = 1;
    Amount damageTaken = 0;
    /// The best damage of each player.
    std::map<Amount, Amount> best;
    /// The newest last.
    std::vector<Fought> fights;
    /// Computer players fight the boss this often, in seconds of the sandbox's clock.
    double fightEvery = 1800;
    double lastComputerFight = 0;
    Amount lastLogid = 0;
};
SANDBOX_FIELDS(WorldBossState::Boss, name, lv, zhanli)
SANDBOX_FIELDS(WorldBossState::Fought, uid, uname, boss, damage, ts, logid, replay)
SANDBOX_FIELDS(WorldBossState, bosses, id, damageTaken, best, fights, fightEvery, lastComputerFight,
               lastLogid)

/// Reads the signatures and the world boss's chain from the data file, once for a world.
void seedStandings(Realm& realm, const std::string& resourceFolder);

} // namespace sandbox
