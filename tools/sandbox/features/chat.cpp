#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

/// No mail and no friends.
void addChat(Handlers& handlers) {
    for (const char* list : {"getMail", "friendList", "friendReqlist"})
        handlers.player[list] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
