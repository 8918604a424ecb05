/*
 * Loads the event rules, or their defaults when the file cannot be opened, and hands out a
 * player's exchange points by reference.
 */
#include "sandbox/rules/events.h"

#include <fstream>

namespace sandbox {
namespace {

struct ExchangePoints {
    static constexpr const char* key = "exchangePoints";
    bool seeded = false;
    Amount points = 0;
};
SANDBOX_FIELDS(ExchangePoints, seeded, points)

} // namespace

void seedEvents(Realm& realm, const std::string& resourceFolder) {
    std::ifstream file(resourceFolder + "/sandbox/events.json");
    stateOf<EventRules>(realm.world) = file ? readDocument(file, true).get<EventRules>() : EventRules{};
}

Amount& exchangePoints(Realm& realm, Player& player) {
    ExchangePoints& held = stateOf<ExchangePoints>(player);
    // The flag marks the first access, not a balance of 0, so points that are spent are not
    // granted again.
    if (!std::exchange(held.seeded, true)) held.points = eventRules(realm).exchangeStartPoints;
    return held.points;
}

} // namespace sandbox
