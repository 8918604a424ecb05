#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {

void addFight(Handlers& handlers) {
    // The price of skipping to the result of a fight.
    handlers.player["pay5"] = [](Call& call) {
        charge(call.realm, call.player, {{item::diamonds, 5}});
        return success();
    };
}

} // namespace sandbox
