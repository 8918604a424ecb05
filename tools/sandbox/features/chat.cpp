#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

/// No mail yet.
void addChat(Handlers& handlers) {
    handlers.player["getMail"] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
