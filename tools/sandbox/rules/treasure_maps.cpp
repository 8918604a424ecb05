/*
 * Gives each player a set of treasure maps and carries them from clue to dig. The first call of
 * treasureMapsOf lays out the maps around the home and puts stags on the world; findClue turns a
 * beaten stag into a known coordinate, revealTreasure puts the treasure's cell on the world once
 * both are known, and digTreasure pays out and closes the map. The maps live in the player's
 * state, while stags and treasures are cells that must be set and cleared in step with them.
 */
#include "sandbox/rules/treasure_maps.h"

#include <algorithm>

#include "sandbox/rules.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {
namespace {

/// The maps given: number, dug, which coordinates are known, and the treasure's offset from the home.
struct Given {
    int bid, isover;
    bool knowsX, knowsY;
    Cell offset;
};
constexpr Given given[] = {{1, 1, true, true, {-6, 5}},
                           {2, 0, false, false, {9, -7}},
                           {3, 0, true, false, {-8, -9}},
                           {4, 0, true, true, {4, 6}}};

/// What a dig finds, by the event of the war log: an item and its count; food goes to the home's stores.
struct Find {
    int event, itemid;
    Amount count;
};
// Not granted as an item: digTreasure compares against this number and adds to the stores instead.
constexpr int food = 71;
constexpr Find finds[] = {{2, item::experience, 50000}, {4, 55, 30}, {5, food, 20000},
                          {8, item::coins, 88888},      {10, 19, 5}, {11, 15, 3}};

// The world's cells count from 1 to world::side, both included.
Cell clamped(Cell at) {
    return {std::clamp(at.x, 1, world::side), std::clamp(at.y, 1, world::side)};
}

/// The nearest cell on the same row that nothing stands on.
Cell freeCellNear(Realm& realm, Cell at) {
    // Looks ever further out, right before left: with 50 and 51 taken, 49 is next. Past an edge
    // the clamp tries the edge cell again. If the whole row is taken, the starting cell comes back
    // although it is occupied.
    for (int step = 0; step < world::side; ++step) {
        for (const int x : {at.x + step, at.x - step}) {
            const Cell tried = clamped({x, at.y});
            if (!world::cellAt(realm, tried.x, tried.y)) return tried;
        }
    }
    return at;
}

/// A stag by the clue's place.
Cell placeStag(Realm& realm, Cell clue) {
    constexpr int stag = 1;
    // The stag may stand beside the clue's place, so callers must keep the cell returned and not
    // the clue.
    const Cell at = freeCellNear(realm, clue);
    world::setCell(
        realm,
        {.x = at.x, .y = at.y, .type = world::type::boss, .level = 1, .bossid = stag, .temphp = 10000});
    return at;
}

std::string diggerOf(const Player& player, const March& march) {
    // A march without units counts as the hero's own, and so does a unit that matches no partner.
    const Amount unit = march.units.empty() ? player.uid : march.units.front();
    for (const Partner& partner : player.partners)
        if (partner.partnerid == unit) return partner.name;
    return player.uname;
}

} // namespace

std::vector<TreasureMap>& treasureMapsOf(Realm& realm, Player& player) {
    TreasureMaps& held = stateOf<TreasureMaps>(player);
    // The flag is set on the first call, so the maps are made once and stay where they are even if
    // the home moves later.
    if (std::exchange(held.seeded, true)) return held.maps;
    const world::Cell* home = world::homeOf(realm, player.uid);
    // Without a home the maps are laid out around the cell 100, 100.
    const Cell around = home ? Cell{home->x, home->y} : Cell{100, 100};
    for (const Given& map : given) {
        // The offset is clamped first, as the search expects a cell inside the world. The spot is
        // only remembered here; nothing marks it on the world yet.
        const Cell spot = freeCellNear(realm, clamped({around.x + map.offset.x, around.y + map.offset.y}));
        held.maps.push_back({.bid = map.bid,
                             .isover = map.isover,
                             .spot = spot,
                             .knowsX = map.knowsX,
                             .knowsY = map.knowsY,
                             .clueX = clamped({spot.x - 3, spot.y + 4}),
                             .clueY = clamped({spot.x + 5, spot.y - 2})});
        TreasureMap& made = held.maps.back();
        // Only an undug map with an unknown coordinate needs a stag, so map 2 gets two and map 3
        // one. The first is on the world before the second looks for a free cell, which keeps them
        // apart while the row has room.
        if (made.isover == 0 && !made.knowsX) made.stagX = placeStag(realm, made.clueX);
        if (made.isover == 0 && !made.knowsY) made.stagY = placeStag(realm, made.clueY);
    }
    return held.maps;
}

Json treasureMapList(Realm& realm, Player& player) {
    Json list = Json::array();
    // A coordinate not yet learnt is sent as 0, which no cell has.
    for (const TreasureMap& map : treasureMapsOf(realm, player))
        list.push_back({{"bid", map.bid},
                        {"isover", map.isover},
                        {"x", map.knowsX ? map.spot.x : 0},
                        {"y", map.knowsY ? map.spot.y : 0},
                        {"getx1", map.clueX.x},
                        {"gety1", map.clueX.y},
                        {"getx2", map.clueY.x},
                        {"gety2", map.clueY.y}});
    return list;
}

Cell revealTreasure(Realm& realm, Player& player, int bid) {
    auto& maps = treasureMapsOf(realm, player);
    const auto map = std::ranges::find(maps, bid, &TreasureMap::bid);
    require(map != maps.end(), "藏宝图不存在");
    require(map->isover == 0, "宝藏已经被挖掘");
    require(map->knowsX && map->knowsY, "还没有获得藏宝地坐标");
    // Asking again is harmless: the player's own treasure already there is accepted and the same
    // spot returned. Anything else on the cell refuses the request.
    const world::Cell* there = world::cellAt(realm, map->spot.x, map->spot.y);
    if (!there) {
        world::setCell(
            realm, {.x = map->spot.x, .y = map->spot.y, .type = world::type::treasure, .uid = player.uid});
    } else {
        require(there->type == world::type::treasure && there->uid == player.uid, "藏宝地被占据了");
    }
    return map->spot;
}

bool isTreasureBoss(Realm& /*realm*/, Player& player, Cell at) {
    // Players who never looked at their maps have no stags yet.
    for (const TreasureMap& map : stateOf<TreasureMaps>(player).maps)
        if ((!map.knowsX && map.stagX == at) || (!map.knowsY && map.stagY == at)) return true;
    return false;
}

void findClue(Realm& realm, const March& march, Player& player) {
    for (TreasureMap& map : stateOf<TreasureMaps>(player).maps) {
        // Both are tested against the stag's actual cell, not the clue's. One march gives one
        // coordinate, X first, and the loop ends there.
        const bool forX = !map.knowsX && map.stagX == march.to, forY = !map.knowsY && map.stagY == march.to;
        if (!forX && !forY) continue;
        (forX ? map.knowsX : map.knowsY) = true;
        world::clearCell(realm, march.to.x, march.to.y);
        // Here eventid carries the learnt coordinate itself, while x and y are the stag's cell.
        writeLog(realm, player,
                 {{"reavealType", forX ? "zuobiaox" : "zuobiaoy"},
                  {"x", march.to.x},
                  {"y", march.to.y},
                  {"result", 1},
                  {"hited", 0},
                  {"pid", map.bid},
                  {"eventid", forX ? map.spot.x : map.spot.y}});
        return;
    }
}

void digTreasure(Realm& realm, const March& march, Player& player) {
    auto& maps = treasureMapsOf(realm, player);
    // Dug maps are skipped, so a second march to the same spot finds nothing.
    const auto map = std::ranges::find_if(
        maps, [&](const TreasureMap& each) { return each.spot == march.to && each.isover == 0; });
    // The cell is cleared before the map is checked, so the player's treasure cell goes even when
    // no undug map belongs to it. Another player's treasure stays.
    const world::Cell* there = world::cellAt(realm, march.to.x, march.to.y);
    if (there && there->type == world::type::treasure && there->uid == player.uid)
        world::clearCell(realm, march.to.x, march.to.y);
    if (map == maps.end()) return;
    // Marked before the payout, and the find is drawn only now, so each map pays once.
    map->isover = 1;
    const Find& found = realm.world.dice.pick(finds);
    if (found.itemid == food) {
        stateOf<Stores>(player).food += found.count;
    } else {
        grant(realm, player, {{found.itemid, found.count}});
    }
    writeLog(realm, player,
             {{"reavealType", "baozang"},
              {"x", march.to.x},
              {"y", march.to.y},
              {"result", 1},
              {"hited", 0},
              {"eventid", found.event},
              {"uname", diggerOf(player, march)},
              {"iswin", 1},
              {"choose", 0},
              {"count", found.count}});
}

} // namespace sandbox
