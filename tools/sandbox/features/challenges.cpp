#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

// These contests are not played here yet: each answers that nobody has taken part.
void addChallenges(Handlers& handlers) {
    handlers.player["TopTop"] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
