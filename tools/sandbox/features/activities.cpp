#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

void addActivities(Handlers& handlers) {
    for (const char* query : {"Act2Info", "Act5Info"}) {
    for (const char* query : {"Act8Info", "getMcardInfo"}) {
        handlers.player[query] = [](Call&) { return success(Json::array(), 0); };
    }
}

} // namespace sandbox
