#include "sandbox/features/features.h"
#include "sandbox/handlers.h"

namespace sandbox {

/// There are no guilds, so nobody is in one.
void addGuild(Handlers& handlers) {
    handlers.player["getMyClub"] = [](Call&) { return Json::array({2, Json::array()}); };
    handlers.player["buyClub"] = [](Call&) -> Json { throw Refusal("您还没有加入公会"); };
    handlers.player["getClubHelpInfo"] = [](Call&) { return success(Json::array(), 0, 5, 0, Json::array()); };
    handlers.player["getCarInfo"] = [](Call&) { return success(Json::array()); };
    handlers.player["getRobcarList"] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
