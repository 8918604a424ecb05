#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

// These contests are not played here yet: each answers that nobody has taken part.
void addChallenges(Handlers& handlers) {
    handlers.player["TopTop"] = [](Call&) { return success(Json::array()); };
    handlers.player["getDarkTowerInfo"] = [](Call&) { return Json::array({2}); };
    handlers.player["getGemInfo"] = [](Call&) { return success(Json{{"autolv", 1}}); };
    handlers.player["getGemInfo2"] = [](Call&) { return success(Json::array()); };
    handlers.player["getMineInfo"] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
