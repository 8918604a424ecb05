#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

// These contests are not played here yet: each answers that nobody has taken part.
void addChallenges(Handlers& handlers) {
    handlers.player["getDarkTowerInfo"] = [](Call&) { return Json::array({2}); };
}

} // namespace sandbox
