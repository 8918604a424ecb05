#include "sandbox/rules/activities.h"

#include <fstream>

#include "sandbox/rules/events.h"

namespace sandbox {

void seedActivities(Realm& realm, const std::string& resourceFolder) {
    std::ifstream file(resourceFolder + "/sandbox/activities.json");
    stateOf<ActivityRules>(realm.world) =
        file ? Json::parse(file, nullptr, true, true).get<ActivityRules>() : ActivityRules{};
    seedEvents(realm, resourceFolder);
}

} // namespace sandbox
