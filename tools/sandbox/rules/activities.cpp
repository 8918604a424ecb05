/*
 * Fills the world's activity and hub rules from one data file, then has the event rules seeded,
 * and derives a VIP level from the diamonds charged.
 */
#include "sandbox/rules/activities.h"

#include <algorithm>
#include <fstream>

#include "sandbox/rules/events.h"

namespace sandbox {

void seedActivities(Realm& realm, const std::string& resourceFolder) {
    std::ifstream file(resourceFolder + "/sandbox/activities.json");
    const Json data = file ? readDocument(file, true) : Json::object();
    stateOf<ActivityRules>(realm.world) = data.get<ActivityRules>();
    stateOf<HubRules>(realm.world) = data.value("hub", Json::object()).get<HubRules>();
    seedEvents(realm, resourceFolder);
}

int vipLevelOf(const Realm& realm, Amount vippay) {
    // Taking the maximum makes the order of the rows irrelevant; 0 remains when no row is reached.
    int level = 0;
    for (const Row& row : realm.tables["cfg_vip"])
        if (row.amount("pay") <= vippay) level = std::max(level, row.integer("vip"));
    return level;
}

} // namespace sandbox
