#include "sandbox/rules/activities.h"

#include <fstream>

namespace sandbox {

void seedActivities(Realm& realm, const std::string& resourceFolder) {
    std::ifstream file(resourceFolder + "/sandbox/activities.json");
    stateOf<ActivityRules>(realm.world) =
        file ? Json::parse(file, nullptr, true, true).get<ActivityRules>() : ActivityRules{};
}

} // namespace sandbox
