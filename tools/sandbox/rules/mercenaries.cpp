/*
 * Keeps the injuries of a player's units in the player's Camp and builds a unit's record from them
 * and from the marches. A unit without an entry counts as unhurt. Healing and revival are mere end
 * times that campOf settles on access, so hurt and unitRecord go through it first.
 */
#include "sandbox/rules/mercenaries.h"

#include <cmath>

namespace sandbox {
namespace {

/// The march words of a unit's record, from the sandbox's.
std::string recordAction(const std::string& action) {
    if (action == action::attackClub) return "attackclub";
    if (action == action::boss) return "attackboss";
    return action;
}

// Rounded up, so a timer that is still running shows at least 1: 0.2 seconds left give 1, and a
// moment in the past gives 0.
Amount secondsTo(double when, double now) {
    return std::max<Amount>(0, static_cast<Amount>(std::ceil(when - now)));
}

} // namespace

Camp& campOf(Realm& realm, Player& player) {
    Camp& camp = stateOf<Camp>(player);
    const double now = realm.now();
    for (Wounds& unit : camp.wounds) {
        // A timer that has run out replaces the entry with a fresh one under the same id, which
        // also clears the other timer.
        if (unit.reviveAt > 0 && now >= unit.reviveAt) unit = {.id = unit.id};
        if (unit.healAt > 0 && now >= unit.healAt) unit = {.id = unit.id};
    }
    std::erase_if(camp.wounds, [](const Wounds& unit) {
        return unit.isalive == 1 && unit.temphp >= wholeHealth && unit.healAt == 0 && unit.reviveAt == 0;
    });
    return camp;
}

// Adds an entry when there is none. That can move the others in memory, so do not hold on to a
// reference from an earlier call.
Wounds& woundsOf(Camp& camp, Amount id) {
    const auto found = std::ranges::find(camp.wounds, id, &Wounds::id);
    if (found != camp.wounds.end()) return *found;
    return camp.wounds.emplace_back(Wounds{.id = id});
}

void hurt(Realm& realm, Player& player, Amount id, Amount temphp) {
    Wounds& unit = woundsOf(campOf(realm, player), id);
    unit.temphp = std::clamp<Amount>(temphp, 0, wholeHealth);
    unit.isalive = unit.temphp > 0 ? 1 : 0;
    // A new injury cancels any healing or revival under way.
    unit.healAt = unit.reviveAt = 0;
}

Json unitRecord(Realm& realm, Player& player, Amount id) {
    const double now = realm.now();
    Camp& camp = campOf(realm, player);
    const auto found = std::ranges::find(camp.wounds, id, &Wounds::id);
    const Wounds unit = found == camp.wounds.end() ? Wounds{.id = id} : *found;
    Json record = {{"temphp", unit.temphp},
                   {"isalive", unit.isalive},
                   {"relive", unit.reviveAt > 0 ? 1 : 0},
                   {"tsleft", unit.reviveAt > 0 ? secondsTo(unit.reviveAt, now) : 0},
                   {"heal", unit.healAt > 0 ? 1 : 0},
                   {"healtsleft", unit.healAt > 0 ? secondsTo(unit.healAt, now) : 0},
                   {"ismove", 0}};
    for (const March* march : marchesOf(realm, player.uid)) {
        if (std::ranges::find(march->units, id) == march->units.end()) continue;
        // A stay without an end still tells a positive time.
        constexpr Amount guardDay = 86400;
        // The first march found with the unit fills these fields, and the search ends there.
        record.update(Json{{"ismove", 1},
                           {"movetype", march->movetype},
                           {"action", recordAction(march->action)},
                           {"tx", march->to.x},
                           {"ty", march->to.y},
                           {"finishts", march->until > 0 ? secondsTo(march->until, now) : guardDay}});
        break;
    }
    return record;
}

} // namespace sandbox
