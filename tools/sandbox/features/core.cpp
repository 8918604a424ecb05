/*
 * Answers the client's log report with a bare success and keeps nothing.
 */
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

void addCore(Handlers& handlers) {
    handlers.player["logreport"] = [](Call&) { return success(); };
}

} // namespace sandbox
