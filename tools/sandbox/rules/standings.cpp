/*
 * Fills the world's rankings and world boss from a data file, once; the seeded flag is set before
 * reading, so a world begun without the file keeps the defaults.
 */
#include "sandbox/rules/standings.h"

#include <fstream>

namespace sandbox {

void seedStandings(Realm& realm, const std::string& resourceFolder) {
    RankingData& rankings = stateOf<RankingData>(realm.world);
    WorldBossState& boss = stateOf<WorldBossState>(realm.world);
    if (std::exchange(rankings.seeded, true)) return;
    std::ifstream file(resourceFolder + "/sandbox/rankings.json");
    const Json data = file ? readDocument(file) : Json::object();
    rankings.signatures = data.value("signatures", std::map<std::string, std::string>{});
    const Json chain = data.value("worldBoss", Json::object());
    for (const Json& each : chain.value("bosses", Json::array()))
        boss.bosses.push_back({each.value("name", ""), each.value("lv", 1), each.value("zhanli", Amount{0})});
    boss.fightEvery = chain.value("computerFightsEvery", 1800.0);
    // The server's players have fought the boss for a while before anyone looks.
    constexpr double earlierFights = 10;
    // With the default 1800 seconds, the last fight is dated 18,000 seconds back, which leaves ten
    // intervals already due.
    boss.lastComputerFight = realm.now() - earlierFights * boss.fightEvery;
}

} // namespace sandbox
