#include <ctime>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/activities.h"

// The activity centre: the banners of the day's schedule in the list of tasks and gifts, and its counts.
namespace sandbox {
namespace {

constexpr Amount hourLength = 3600, day = 24 * hourLength;

Amount secondsOfDay(const Realm& realm) {
    const auto local = static_cast<Amount>(realm.now()) + Realm::timeZone * hourLength;
    return ((local % day) + day) % day;
}

} // namespace

void appendBanners(Call& call, Json& entries) {
    const Amount now = secondsOfDay(call.realm);
    for (const HubRules::Banner& banner : hubRules(call.realm).banners) {
        Json entry = {{"gid", banner.gid}, {"pindex", banner.pindex}, {"stat", 0}};
        if (!banner.name.empty()) entry["name"] = banner.name;
        if (const Amount left = banner.hour * hourLength - now; left > 0) entry["tsleft"] = left;
        entries.push_back(entry);
    }
}

void addHub(Handlers& handlers) {
    handlers.player["logTimes"] = [](Call&) { return success(); };
}

} // namespace sandbox
