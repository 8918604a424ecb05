#include <set>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/map_actions.h"
#include "sandbox/rules/treasure_maps.h"
#include "sandbox/rules/war_reports.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {

namespace {

/// What a super point gives a collector each second.
constexpr double superYieldPerSecond = 5;

Cell cellArgument(const Call& call) {
    return {call.args.integer(0), call.args.integer(1)};
}

/// What stands at the cell of the arguments; refuses empty ground and whatever is not of the kinds given.
const world::Cell& objectAt(Call& call, std::initializer_list<int> types) {
    const Cell at = cellArgument(call);
    const world::Cell* found = world::cellAt(call.realm, at.x, at.y);
    require(found != nullptr && std::ranges::find(types, found->type) != types.end(), "该处没有建筑");
    return *found;
}

Amount territoryHolder(Realm& realm, int x, int y) {
    const world::Castle* castle = world::castleRuling(realm, x, y);
    return castle ? castle->cid : 0;
}

Manor& homeOfCaller(Call& call) {
    Manor* home = standingHome(call.realm, call.player);
    require(home != nullptr, "请先建造家园");
    return *home;
}

/// A flag's, base's or resource flag's guilds: who holds it, and whose it is.
Json holders(const world::Cell& object) {
    return {{"getcid", object.cid}, {"cid", object.cid}};
}

Json garrison(Call& call, const world::Cell& object) {
    Json shown = world::toJson(call.realm, object);
    shown["getcid"] = object.cid;
    shown["def"] = garrisonSquads(call.realm, object);
    Json state = {{"cid", object.cid},
                  {"getcid", object.cid},
                  {"getcname", shown.value("cname", "")},
                  {"tsleft", 0},
                  {"time", 0},
                  {"level", object.level},
                  {"x", object.x},
                  {"y", object.y}};
    if (object.type == world::type::catapult && object.level > 0)
        state["time"] = catapultSecondsLeft(call.realm, object);
    shown["castle"] = state;
    shown["owner"] = shown.value("cname", "");
    return shown;
}

void addQueries(Handlers& handlers) {
    handlers.player["getPaiTaiInfo"] = [](Call& call) {
        const auto& object = objectAt(call, {world::type::flag, world::type::catapult});
        return success(holders(object), Json{{"cid", territoryHolder(call.realm, object.x, object.y)}});
    };
    handlers.player["getHDQiZhiInfo"] = [](Call& call) {
        return success(holders(objectAt(call, {world::type::resourceFlag})));
    };
    handlers.player["getCastleInfo"] = [](Call& call) {
        const auto& castle = objectAt(call, {world::type::castle});
        return success(Json{{"getcid", castle.cid}, {"cid", castle.cid}, {"level", castle.level}});
    };
    handlers.player["getIsGuanZhan"] = [](Call& call) {
        return success(fightsAt(call.realm, cellArgument(call)));
    };
    handlers.player["getXYInfo"] = [](Call& call) {
        const Cell at = cellArgument(call);
        const world::Cell* found = world::cellAt(call.realm, at.x, at.y);
        const int type = found ? found->type : isHomeAt(call.realm, at.x, at.y) ? world::type::home : 0;
        return success(Json{{"type", type}, {"cascid", territoryHolder(call.realm, at.x, at.y)}});
    };
    handlers.player["getMyBossId"] = [](Call& call) { return success(homeOfCaller(call).bossid); };
    handlers.player["getAllcollectInfo"] = [](Call& call) {
        const auto& point =
            objectAt(call, {world::type::superFood, world::type::superWood, world::type::superIron});
        settleMarches(call.realm);
        Json collectors = Json::array();
        for (const March& march : stateOf<MarchBook>(call.realm.world).marches) {
            if (!(march.to == Cell{point.x, point.y}) || march.movetype != leg::collecting) continue;
            const auto owner = call.realm.world.players.find(march.uid);
            if (owner == call.realm.world.players.end()) continue;
            const double seconds = call.realm.now() - march.since;
            collectors.push_back({{"ujob", owner->second.ujob},
                                  {"sex", owner->second.sex},
                                  {"uname", owner->second.uname},
                                  {"count", static_cast<Amount>(seconds * superYieldPerSecond)},
                                  {"collectts", static_cast<Amount>(seconds)},
                                  {"type", point.type}});
        }
        return success(collectors);
    };
    handlers.player["isBaoZangBoss"] = [](Call& call) {
        // Treasure bosses are the stags that carry the clues of the player's treasure maps.
        const auto& boss = objectAt(call, {world::type::boss});
        if (isTreasureBoss(call.realm, call.player, {boss.x, boss.y})) return success();
        return Json::array({0, "不是宝藏BOSS"});
    };
    handlers.player["getMyClubCar"] = [](Call& call) {
        require(clubOf(call.realm, call.player) != 0, "请先加入公会");
        return success(catapultStock(call.realm, clubOf(call.realm, call.player)));
    };
    handlers.player["getLogPaoTai"] = [](Call& call) {
        const auto& base = objectAt(call, {world::type::catapult});
        return success(catapultKills(call.realm, {base.x, base.y}));
    };
    handlers.player["getLogPray"] = [](Call& call) {
        settleMarches(call.realm);
        const auto& statue = objectAt(call, {world::type::statue});
        const auto& log = stateOf<Worships>(call.realm.world)
                              .logs[std::to_string(statue.x) + "," + std::to_string(statue.y)];
        return success(log, log.size(), worshipBonus);
    };
}

void addScouting(Handlers& handlers) {
    for (const char* scout : {"scoutPaoTai", "scoutHDQiZhi"}) {
        handlers.player[scout] = [](Call& call) {
            const auto& object =
                objectAt(call, {world::type::flag, world::type::catapult, world::type::resourceFlag});
            return success(garrison(call, object));
        };
    }
    handlers.player["scoutClub"] = [](Call& call) {
        const auto& castle = objectAt(call, {world::type::castle});
        return success(garrison(call, castle), castleStep);
    };
    handlers.player["doScoutNew"] = [](Call& call) {
        const auto& target =
            objectAt(call, {world::type::home, world::type::food, world::type::wood, world::type::iron});
        require(target.uid != call.player.uid, "不能侦查自己");
        Manor& home = homeOfCaller(call);
        const Amount price = scoutPrice(home.scout);
        Stores& stores = stateOf<Stores>(call.player);
        require(stores.food >= price, "粮食不足");
        stores.food -= price;
        ++home.scout;
        return success(scoutReport(call.realm, target), price);
    };
    handlers.player["doScoutClub"] = [](Call& call) {
        const Cell at = cellArgument(call);
        const world::Cell* found = world::cellAt(call.realm, at.x, at.y);
        require(found != nullptr, "该处没有建筑");
        return success(scoutReport(call.realm, *found));
    };
}

void addActions(Handlers& handlers) {
    handlers.player["reCall"] = [](Call& call) {
        const Cell at = cellArgument(call);
        for (const March* march : marchesOf(call.realm, call.player.uid)) {
            if (march->to == at && march->movetype != leg::home) {
                recallMarch(call.realm, call.player, march->id);
                return success();
            }
        }
        throw Refusal("没有可召回的部队");
    };
    handlers.player["removeStatue"] = [](Call& call) {
        const auto& statue = objectAt(call, {world::type::statue});
        const Amount club = clubOf(call.realm, call.player);
        require(club != 0 && statue.cid == club && statue.buildcid != club &&
                    postOf(call.realm, call.player) == 1000,
                "只有会长才能拆除其他公会的雕像");
        world::clearCell(call.realm, statue.x, statue.y);
        return success();
    };
    handlers.player["activeDoor"] = [](Call& call) {
        world::Cell gateway = objectAt(call, {world::type::gateway});
        require(gateway.level == 0, "传送门已激活");
        const Amount club = clubOf(call.realm, call.player);
        require(club != 0, "请先加入公会");
        charge(call.realm, call.player, {{2, gatewayDiamonds}});
        gateway.level = 1;
        gateway.cid = club;
        world::setCell(call.realm, gateway);
        return success();
    };
    handlers.player["freeMoveManor"] = [](Call& call) {
        moveHome(call.realm, call.player, cellArgument(call), true);
        return success();
    };
    handlers.player["moveHouse"] = [](Call& call) {
        const bool token = countOf(call.player, relocationToken) > 0;
        moveHome(call.realm, call.player, cellArgument(call), false);
        return success(token ? 0 : homeMoveDiamonds);
    };
    handlers.player["setStatueByXY"] = [](Call& call) {
        const Cell from{call.args.integer(2), call.args.integer(3)};
        const bool moving = from.x != 0 && from.y != 0;
        placeStatue(call.realm, call.player, cellArgument(call), moving ? 0 : call.args.integer(2),
                    moving ? std::optional(from) : std::nullopt);
        return success();
    };
}

void addLaunching(Handlers& handlers) {
    handlers.player["getIdlePratner"] = [](Call& call) {
        homeOfCaller(call);
        // Whoever marches is not idle.
        std::set<Amount> out;
        for (const March* march : marchesOf(call.realm, call.player.uid))
            out.insert(march->units.begin(), march->units.end());
        Json idle = Json::array();
        for (const Partner& partner : call.player.partners)
            if (!out.contains(partner.partnerid))
                idle.push_back({{"partnerid", partner.partnerid},
                                {"name", partner.name},
                                {"mainp", partner.mainp},
                                {"quality", partner.quality},
                                {"loyalty", partner.loyalty},
                                {"zhanli", power(call.realm, call.player, partner.partnerid)},
                                {"temphp", 10000},
                                {"heal", 0},
                                {"collectspeed", 5 * partner.quality}});
        const Json hero{{"isalive", 1},
                        {"ismove", out.contains(call.player.uid) ? 1 : 0},
                        {"temphp", 10000},
                        {"heal", 0}};
        return success(idle, hero, 0);
    };
    handlers.player["isActiveDoor"] = [](Call& call) {
        // A castle's centre ends in .5.
        const double x = std::strtod(call.args.text(0).c_str(), nullptr);
        const double y = std::strtod(call.args.text(1).c_str(), nullptr);
        const Cell start = marchStart(call.realm, call.player, x, y);
        return success(start.x, start.y);
    };
}

} // namespace

/// Scouting, recalls, gateways, statues and moves of the home, and the start of marches.
void addTerritoryActions(Handlers& handlers) {
    addQueries(handlers);
    addScouting(handlers);
    addActions(handlers);
    addLaunching(handlers);
}

} // namespace sandbox
