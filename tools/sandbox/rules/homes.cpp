#include "sandbox/rules/homes.h"

#include <cmath>

#include "sandbox/rules/marches.h"

namespace sandbox {
namespace {

constexpr int noHome = 2, homeBuilding = 3;

/// New homes go to the open land around the middle of the map, where the territories lie.
constexpr int firstRow = 41, lastRow = 160;

bool isCastleBlock(int x, int y) {
    // The castles stand at cells whose coordinates are 4 more than a multiple of 24, two cells wide.
    const auto inBlock = [](int v) { return (v - 4) % 24 == 0 || (v - 5) % 24 == 0; };
    return inBlock(x) && inBlock(y);
}

/// The first free cell along a walk that starts from the player's id, so that players spread out.
std::pair<int, int> freeCell(Realm& realm, const Player& player) {
    constexpr int span = lastRow - firstRow + 1;
    for (Amount step = 0; step < Amount{span} * span; ++step) {
        const Amount place = (player.uid * 7919 + step * 37) % (Amount{span} * span);
        const int x = firstRow + static_cast<int>(place / span),
                  y = firstRow + static_cast<int>(place % span);
        if (!isCastleBlock(x, y) && !isHomeAt(realm, x, y)) return {x, y};
    }
    throw Refusal("没有空地了");
}

Json homeRecord(Realm& realm, Player& player, const Manor& home) {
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
    return record;
}

} // namespace

Manor* standingHome(Realm& realm, Player& player) {
    Manor& home = stateOf<Manor>(player);
    return home.begun && home.readyAt <= realm.now() ? &home : nullptr;
}

bool isHomeAt(Realm& realm, int x, int y) {
    for (auto& [uid, other] : realm.world.players) {
        const Manor& home = stateOf<Manor>(other);
        if (home.begun && home.x == x && home.y == y) return true;
    }
    return false;
}

double beginHome(Realm& realm, Player& player) {
    require(player.umid - 1 >= homeGate, "击杀第15个BOSS开启家园");
    Manor& home = stateOf<Manor>(player);
    require(!home.begun, "家园已经建造");
    const auto [x, y] = freeCell(realm, player);
    home = {.begun = true, .readyAt = realm.now() + homeBuildSeconds, .x = x, .y = y};
    return homeBuildSeconds;
}

void giveHome(Realm& realm, Player& player, int x, int y) {
    stateOf<Manor>(player) = {.begun = true, .readyAt = realm.now(), .x = x, .y = y, .mlv = 3};
}

Json homeReply(Realm& realm, Player& player, Json warnings) {
    const Manor& home = stateOf<Manor>(player);
    if (!home.begun) return Json::array({noHome});
    if (home.readyAt > realm.now())
        return Json::array({homeBuilding, static_cast<Amount>(std::ceil(home.readyAt - realm.now()))});
    return success(homeRecord(realm, player, home), std::move(warnings), Json::array());
}

} // namespace sandbox
