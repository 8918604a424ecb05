#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/map_actions.h"
#include "sandbox/rules/treasure_maps.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {

namespace {

/// Orders that an attack on a home and a boss fight take.
constexpr int homeAttackOrders = 20, bossOrders = 10;
/// Seconds a cell for armies, and for the single units that collect, dig and worship.
constexpr double armyPace = 60, singlePace = 10;

struct Launch {
    std::string action;
    int orders = 0;
    double pace = armyPace;
    /// An attack ends the home's protection.
    bool attacks = false;
};

/// Sends the player's units from the start that the march dialog was given to the cell of the arguments.
Json launchAt(Call& call, const Launch& launch, std::vector<Amount> units) {
    Manor* home = standingHome(call.realm, call.player);
    require(home != nullptr, "请先建造家园");
    const int x = static_cast<int>(std::floor(std::strtod(call.args.text(0).c_str(), nullptr)));
    const int y = static_cast<int>(std::floor(std::strtod(call.args.text(1).c_str(), nullptr)));
    require(world::onMap(x, y), "坐标错误");
    require(!units.empty(), "请选择出征的部队");
    settleMarches(call.realm);
    const world::Cell* target = world::cellAt(call.realm, x, y);
    const Cell start = marchStart(call.realm, call.player, x + 0.5, y + 0.5);
    spendOrders(call.realm, call.player, launch.orders);
    if (launch.attacks) home->protect = 0;
    launchMarch(call.realm, {.uid = call.player.uid,
                             .action = launch.action,
                             .from = start.x != 0 ? start : Cell{home->x, home->y},
                             .to = {x, y},
                             .type2 = target ? target->type : 0,
                             .touid = target ? target->uid : 0,
                             .tocid = target ? target->cid : 0,
                             .level = target ? std::max(1, target->level) : 1,
                             .units = std::move(units),
                             .secondsPerCell = launch.pace});
    return success();
}

/// A castle, flag or catapult base: guarded when it is the guild's own, else attacked.
Launch clubLaunch(Call& call) {
    const world::Cell* target = world::cellAt(call.realm, call.args.integer(0), call.args.integer(1));
    const Amount club = clubOf(call.realm, call.player);
    if (!target || club == 0 || target->cid != club) return {action::attackClub, 0, armyPace, true};
    if (target->type == world::type::castle) return {action::guardCastle};
    if (target->type == world::type::catapult) return {action::guardCatapult};
    return {action::guardFlag};
}

void addArmies(Handlers& handlers) {
    handlers.player["doAttackManor"] = [](Call& call) {
        const world::Cell* target = world::cellAt(call.realm, call.args.integer(0), call.args.integer(1));
        require(target && target->type == world::type::home && target->uid != call.player.uid,
                "目标不是敌方家园");
        return launchAt(call, {action::attack, homeAttackOrders, armyPace, true}, call.args.ids(2));
    };
    for (const char* club : {"doAttackClub", "doAttackQiZhi"})
        handlers.player[club] = [](Call& call) { return launchAt(call, clubLaunch(call), call.args.ids(2)); };
    handlers.player["doAttackBoss"] = [](Call& call) {
        // The stags of the treasure maps cost no orders.
        const bool stag =
            isTreasureBoss(call.realm, call.player, {call.args.integer(0), call.args.integer(1)});
        return launchAt(call, {action::boss, stag ? 0 : bossOrders, singlePace}, call.args.ids(2));
    };
}

void addSingles(Handlers& handlers) {
    handlers.player["iscollect"] = [](Call& call) {
        settleMarches(call.realm);
        const Cell at{call.args.integer(0), call.args.integer(1)};
        const Amount club = clubOf(call.realm, call.player);
        for (const March& march : stateOf<MarchBook>(call.realm.world).marches)
            if (march.to == at && march.movetype == leg::out && march.uid != call.player.uid &&
                (club == 0 || march.cid != club))
                return Json::array({2, "已有其他公会的玩家前往采集"});
        return success();
    };
    handlers.player["doCollect"] = [](Call& call) {
        // With a tool it collects a free field; without one it takes a field that another holds.
        const int tool = call.args.integer(3);
        if (tool != 0) charge(call.realm, call.player, {{tool, 1}});
        const Launch launch =
            tool != 0 ? Launch{action::collect, 0, singlePace} : Launch{action::attack, 0, singlePace, true};
        return launchAt(call, launch, {call.args.amount(2)});
    };
    handlers.player["doCollectHD"] = [](Call& call) {
        return launchAt(call, {action::collect, 0, singlePace}, {call.args.amount(2)});
    };
    handlers.player["doPrayStatue"] = [](Call& call) {
        Manor* home = standingHome(call.realm, call.player);
        require(home != nullptr && home->pray == 0, "您已经膜拜过雕像");
        const world::Cell* statue = world::cellAt(call.realm, call.args.integer(0), call.args.integer(1));
        require(statue && statue->type == world::type::statue, "雕像不存在");
        Json sent = launchAt(call, {action::pray, 0, singlePace}, {call.args.amount(2)});
        home->pray = 1;
        return sent;
    };
    handlers.player["goToBaoZang"] = [](Call& call) {
        const world::Cell* spot = world::cellAt(call.realm, call.args.integer(0), call.args.integer(1));
        require(spot && spot->type == world::type::treasure && spot->uid == call.player.uid, "宝藏不存在");
        return launchAt(call, {digAction, 0, singlePace}, {call.args.amount(2)});
    };
}

} // namespace

/// The marches that the march dialog sends, each on its way through the world's marches.
void addTerritoryLaunches(Handlers& handlers) {
    addArmies(handlers);
    addSingles(handlers);
}

} // namespace sandbox
