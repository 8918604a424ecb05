#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

/// An empty world, in which nobody has built a home.
void addTerritory(Handlers& handlers) {
    handlers.player["getWishInfo"] = [](Call&) { return success(Json::object()); };
}

} // namespace sandbox
