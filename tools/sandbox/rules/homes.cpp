/*
 * Builds, gives and reports players' homes. A home lives in two places, the player's Manor state
 * and a cell of the world map, and beginHome and giveHome write both. No timer finishes a
 * building: readyAt is compared with the realm's clock whenever somebody asks, which is how
 * standingHome and homeReply tell a finished home from a begun one.
 */
#include "sandbox/rules/homes.h"

#include <cmath>

#include "sandbox/rules/manor_upkeep.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/prisons.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {
namespace {

constexpr int noHome = 2, homeBuilding = 3;

/// New homes go near the middle of the map, each player's start a little apart from the others'.
constexpr int spread = 40;

// The uid picks the start of the search: 85 gives x = 100 + 5 - 20 = 85 and y = 100 + 2 - 20 = 82.
std::pair<int, int> freeCell(Realm& realm, const Player& player) {
    const int x = 100 + static_cast<int>(player.uid % spread) - spread / 2;
    const int y = 100 + static_cast<int>(player.uid / spread % spread) - spread / 2;
    const auto found = world::nearestFreeCell(realm, x, y);
    require(found.has_value(), "没有空地了");
    return *found;
}

void putOnMap(Realm& realm, const Player& player, const Manor& home) {
    world::setCell(
        realm, {.x = home.x, .y = home.y, .type = world::type::home, .level = home.mlv, .uid = player.uid});
}

Json homeRecord(Realm& realm, Player& player, Manor& home) {
    const Stores& stores = stateOf<Stores>(player);
    const double now = realm.now();
    Json record = {{"x", home.x},
                   {"y", home.y},
                   {"mlv", home.mlv},
                   {"food", stores.food},
                   {"wood", stores.wood},
                   {"iron", stores.iron},
                   {"scout", home.scout},
                   {"bossid", home.bossid},
                   {"protect", home.protect},
                   {"freeheal", home.freeheal},
                   {"freemoveleft", static_cast<Amount>(std::ceil(home.freeMoveAt - now))},
                   {"pray", home.pray},
                   {"manorhp", home.manorhp},
                   {"repairleft", 0},
                   {"fire", 0},
                   {"def", 0},
                   {"defleft", 0},
                   {"protectleft", 0},
                   {"cdtleft", 0},
                   {"hate", 0},
                   {"building", 0},
                   {"tsleft", 0}};
    record.update(ordersFields(realm, player));
    // Comes last to overwrite the zeros above, and also mlv, which settling a finished upgrade may
    // have raised just now.
    record.update(upkeepFields(realm, player, home));
    return record;
}

} // namespace

Manor* standingHome(Realm& realm, Player& player) {
    Manor& home = stateOf<Manor>(player);
    return home.begun && home.readyAt <= realm.now() ? &home : nullptr;
}

// The cell is set when the building begins, so a home under construction counts too.
bool isHomeAt(Realm& realm, int x, int y) {
    const world::Cell* cell = world::cellAt(realm, x, y);
    return cell && cell->type == world::type::home;
}

double beginHome(Realm& realm, Player& player) {
    // A umid of 16 is the first to pass: 16 - 1 = 15.
    require(player.umid - 1 >= homeGate, "击杀第15个BOSS开启家园");
    Manor& home = stateOf<Manor>(player);
    require(!home.begun, "家园已经建造");
    const auto [x, y] = freeCell(realm, player);
    home = {.begun = true, .readyAt = realm.now() + homeBuildSeconds, .x = x, .y = y};
    putOnMap(realm, player, home);
    return homeBuildSeconds;
}

void giveHome(Realm& realm, Player& player, int aroundX, int aroundY) {
    const auto found = world::nearestFreeCell(realm, aroundX, aroundY);
    // With no free cell nothing is changed, and the caller is not told.
    if (!found) return;
    Manor& home = stateOf<Manor>(player);
    home = {.begun = true, .readyAt = realm.now(), .x = found->first, .y = found->second, .mlv = 3};
    putOnMap(realm, player, home);
    constexpr Amount stocked = 30'000;
    stateOf<Stores>(player) = {stocked, stocked, stocked};
}

Json homeReply(Realm& realm, Player& player, Json warnings) {
    Manor& home = stateOf<Manor>(player);
    if (!home.begun) return Json::array({noHome});
    // Rounded up, so 12.3 seconds left are told as 13 and an unfinished home does not show 0.
    if (home.readyAt > realm.now())
        return Json::array({homeBuilding, static_cast<Amount>(std::ceil(home.readyAt - realm.now()))});
    return success(homeRecord(realm, player, home), std::move(warnings), bountiesOn(realm, player));
}

} // namespace sandbox
