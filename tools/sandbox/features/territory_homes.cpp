#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/homes.h"
#include "sandbox/rules/marches.h"

namespace sandbox {

/// Building a home in the territory.
void addTerritoryHomes(Handlers& handlers) {
    handlers.player["getMyManor"] = [](Call& call) {
        settleMarches(call.realm);
        return homeReply(call.realm, call.player, Json::array());
    };
    handlers.player["buildManor"] = [](Call& call) { return success(beginHome(call.realm, call.player)); };
}

} // namespace sandbox
