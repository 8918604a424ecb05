/*
 * Answers what goes on at a map cell and changes the map for a player: moving a home, placing a
 * guild's statue, choosing where a march starts. Guild rights run through clubOf and postOf, which
 * give 0 for a player without a guild. fightsAt and guardsAt settle the marches before they read
 * them. moveHome and placeStatue finish their checks, and moveHome takes its price, before a cell
 * is touched.
 */
#include "sandbox/rules/map_actions.h"

#include <array>
#include <cmath>
#include <set>

#include "sandbox/rules.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {

Amount scoutPrice(int scouts) {
    constexpr std::array<std::pair<int, Amount>, 7> steps{
        {{50, 5000}, {30, 2000}, {25, 1000}, {20, 500}, {15, 300}, {10, 200}, {5, 100}}};
    // The steps go from high to low and the first one reached sets the price: 27 scouts cost 1000,
    // fewer than 5 nothing.
    for (const auto& [from, food] : steps)
        if (scouts >= from) return food;
    return 0;
}

Amount clubOf(Realm& realm, const Player& player) {
    const Guild* guild = guildOf(realm, player);
    return guild ? guild->cid : 0;
}

int postOf(Realm& realm, const Player& player) {
    const Guild* guild = guildOf(realm, player);
    return guild ? postIn(*guild, player) : 0;
}

Json fightsAt(Realm& realm, Cell cell) {
    settleMarches(realm);
    // The war logs remember where each fight was fought, also after the armies have gone home.
    std::set<Amount> fights;
    for (auto& [uid, player] : realm.world.players) {
        // Players without a log, in either place, are passed over before stateOf is asked for one.
        if (!player.states.contains(WarLog::key) && !player.savedStates.contains(WarLog::key)) continue;
        for (const Json& entry : stateOf<WarLog>(player).entries) {
            const Amount fight = entry.value("fightid", Amount{0});
            if (entry.value("x", 0) == cell.x && entry.value("y", 0) == cell.y && fight != 0 &&
                watchableFight(realm, fight))
                fights.insert(fight);
        }
    }
    // A fight logged by several players appears once, and the ids come out ascending.
    return Json(fights);
}

Json guardsAt(Realm& realm, Cell cell) {
    settleMarches(realm);
    Json guards = Json::array();
    for (const March& march : stateOf<MarchBook>(realm.world).marches) {
        // Marches on the out and home legs do not count as guards; all others bound for the cell
        // do.
        if (!(march.to == cell) || march.movetype == leg::home || march.movetype == leg::out) continue;
        const auto owner = realm.world.players.find(march.uid);
        guards.push_back({{"uid", march.uid},
                          {"uname", owner == realm.world.players.end() ? "" : owner->second.uname},
                          {"num", march.units.size()}});
    }
    return guards;
}

void moveHome(Realm& realm, Player& player, Cell to, bool free) {
    Manor* home = standingHome(realm, player);
    require(home != nullptr, "请先建造家园");
    require(world::onMap(to.x, to.y), "坐标错误");
    require(world::cellAt(realm, to.x, to.y) == nullptr && !isHomeAt(realm, to.x, to.y),
            "该点存在资源点或者家园");
    if (free) {
        const world::Castle* castle = world::castleRuling(realm, to.x, to.y);
        const Amount club = clubOf(realm, player);
        require(club != 0 && castle && castle->cid == club, "只能在本公会领地内免费迁移");
        require(home->freeMoveAt <= realm.now(), "免费迁移次数尚未恢复");
        home->freeMoveAt = realm.now() + freeMoveWait;
    } else if (countOf(player, relocationToken) > 0) {
        // A relocation token is spent before diamonds are asked for.
        charge(realm, player, {{relocationToken, 1}});
    } else {
        charge(realm, player, {{2, homeMoveDiamonds}});
    }
    if (const world::Cell* old = world::cellAt(realm, home->x, home->y); old && old->uid == player.uid) {
        // Copied before clearCell, because old points into the map; the copy keeps the level and
        // the other fields, and just the position changes.
        world::Cell moved = *old;
        world::clearCell(realm, home->x, home->y);
        moved.x = to.x;
        moved.y = to.y;
        world::setCell(realm, moved);
    }
    home->x = to.x;
    home->y = to.y;
}

void placeStatue(Realm& realm, Player& player, Cell at, int order, std::optional<Cell> from) {
    const Amount club = clubOf(realm, player);
    require(club != 0 && postOf(realm, player) == 1000, "只有会长才能安放雕像");
    require(world::onMap(at.x, at.y) && world::cellAt(realm, at.x, at.y) == nullptr &&
                !isHomeAt(realm, at.x, at.y),
            "该点存在资源点或者家园");
    world::Cell statue{.x = at.x, .y = at.y, .type = world::type::statue, .level = 1, .cid = club};
    // With from given, an existing statue moves and order is ignored.
    if (from) {
        const world::Cell* old = world::cellAt(realm, from->x, from->y);
        require(old && old->type == world::type::statue && old->buildcid == club, "雕像不存在");
        statue = *old;
        statue.x = at.x;
        statue.y = at.y;
        world::clearCell(realm, from->x, from->y);
    } else {
        require(order > 0, "请重新选择雕像");
        statue.castle = order;
    }
    // A later move checks buildcid, so a new statue must carry it.
    statue.buildcid = club;
    world::setCell(realm, statue);
}

// Returns {0, 0} when the home is nearest, on a tie, or when no gateway qualifies: with the home
// 10 away, a gateway at 7 is returned and one at 10 is not. Without a home the distance starts at
// infinity, so the nearest qualifying gateway wins.
Cell marchStart(Realm& realm, Player& player, double x, double y) {
    const Manor* home = standingHome(realm, player);
    const Amount club = clubOf(realm, player);
    auto distance = [x, y](int fromX, int fromY) { return std::hypot(fromX - x, fromY - y); };
    Cell start{0, 0};
    double best = home ? distance(home->x, home->y) : INFINITY;
    // Must come before the loop, where a club of 0 would match gateways whose cid is 0.
    if (club == 0) return start;
    for (const world::Cell& gateway : world::cellsAround(realm, 100, 100, world::side)) {
        if (gateway.type != world::type::gateway || gateway.cid != club || gateway.level == 0) continue;
        if (const double near = distance(gateway.x, gateway.y); near < best) {
            best = near;
            start = {gateway.x, gateway.y};
        }
    }
    return start;
}

} // namespace sandbox
