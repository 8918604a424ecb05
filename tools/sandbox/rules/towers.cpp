/*
 * Replaces the world's tower rules with the data file's, or with defaults if it cannot be opened.
 */
#include "sandbox/rules/towers.h"

#include <fstream>

namespace sandbox {

void seedTowers(Realm& realm, const std::string& resourceFolder) {
    std::ifstream file(resourceFolder + "/sandbox/towers.json");
    stateOf<TowerRules>(realm.world) = file ? readDocument(file).get<TowerRules>() : TowerRules{};
}

} // namespace sandbox
