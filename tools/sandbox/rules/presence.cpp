#include "sandbox/rules/presence.h"

#include "sandbox/wire.h"

namespace sandbox {
namespace {

struct LastOnline {
    static constexpr const char* key = "lastOnline";
    /// In seconds since 1970; 0 for never.
    double lastSeen = 0;
    /// For a computer player, which is never seen.
    double away = 0;
};
SANDBOX_FIELDS(LastOnline, lastSeen, away)

} // namespace

void seePlayer(const Realm& realm, Player& player) {
    stateOf<LastOnline>(player).lastSeen = realm.now();
}

void setAway(Player& player, double seconds) {
    stateOf<LastOnline>(player).away = seconds;
}

double secondsAway(const Realm& realm, Player& player) {
    const LastOnline& presence = stateOf<LastOnline>(player);
    if (player.account.empty()) return presence.away;
    return std::max(0.0, realm.now() - presence.lastSeen);
}

} // namespace sandbox
