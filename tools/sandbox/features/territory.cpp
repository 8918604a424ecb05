#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

/// An empty world, in which nobody has built a home.
void addTerritory(Handlers& handlers) {
    for (const char* lines : {"getAllLine", "getMoveLine"})
        handlers.player[lines] = [](Call&) { return success(Json::array()); };
    handlers.player["getMyManor"] = [](Call&) { return Json::array({2}); };
    handlers.player["getWishInfo"] = [](Call&) { return success(Json::object()); };
    handlers.player["getNewinfo"] = [](Call&) { return success(0); };
    handlers.player["getMyScience"] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
