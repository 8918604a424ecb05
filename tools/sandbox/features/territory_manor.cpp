/*
 * Registers the player calls that keep up a standing home: putting out fire, mending defence
 * points and walls, buying protection, and upgrading the home or its technologies. The handlers
 * begin with homeOf, which refuses a player without a home and settles the upkeep before any timer
 * or level is read. Timers are stored as absolute times and compared with the realm's clock.
 * Checks come first, then payment, then the change of state, so a refusal on the way leaves the
 * home's repairs and upgrades as they were.
 */
#include <algorithm>
#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/manor_upkeep.h"

namespace sandbox {
namespace {

constexpr Amount repairWood = 5000, repairPoints = 350, fireIron = 5000;
// Both are seconds: half an hour between repairs of the defence points, five hours between repairs
// of the wall.
constexpr double repairCooldown = 1800, wallCooldown = 18000;
constexpr Amount wallCooldownDiamonds = 50, protectDiamonds = 200;
constexpr int protectionItem = 78;
// A technology id is 100 * kind + level and is taken apart with / 100 and % 10, so the top level
// has to stay a single digit.
constexpr int scienceKinds = 4, topScience = 8;

// Both members are references, so what a handler writes through them changes the stored home and
// not a copy.
struct Home {
    Manor& manor;
    Upkeep& upkeep;
};

Home homeOf(Call& call) {
    Manor* home = standingHome(call.realm, call.player);
    require(home != nullptr, "请先建造家园");
    return {*home, settleUpkeep(call.realm, call.player, *home)};
}

// The maximum belongs to the home's present level, so it has to be read again after an upgrade.
Amount fullPoints(Call& call, const Manor& home) {
    return call.realm.tables.row("cfg_manor", "level", home.mlv).amount("hp");
}

const Row* scienceRow(Call& call, int sid) {
    return call.realm.tables.find("cfg_w_science", "sid", sid);
}

// A home upgrade stops counting once its end time has passed, while a technology blocks until
// raising is back at 0.
bool upgrading(Call& call, const Upkeep& upkeep) {
    return upkeep.upgradeUntil > call.realm.now() || upkeep.raising != 0;
}

Json sciences(Call& call, const Upkeep& upkeep) {
    Json list = Json::array();
    // A kind without an entry is listed at level 0, so the list has the same length for a new
    // home. Kind 2 at level 3 becomes sid 203.
    for (int kind = 1; kind <= scienceKinds; ++kind) {
        const auto found = upkeep.sciences.find(kind);
        const int level = found == upkeep.sciences.end() ? 0 : found->second;
        const bool raising = upkeep.raising == kind;
        list.push_back(
            {{"sid", 100 * kind + level},
             {"tsleft", raising ? static_cast<Amount>(std::ceil(upkeep.raisedAt - call.realm.now())) : -1}});
    }
    return list;
}

/// The defence points, the fire and the walls.
void addManorRepairs(Handlers& handlers) {
    handlers.player["outfire"] = [](Call& call) {
        Home home = homeOf(call);
        require(home.upkeep.fire == 1, "家园没有着火");
        // The three amounts are food, wood and iron, in that order.
        spendStores(call.player, 0, 0, fireIron);
        home.upkeep.fire = 0;
        return success();
    };
    handlers.player["repairManor"] = [](Call& call) {
        Home home = homeOf(call);
        const Amount full = fullPoints(call, home.manor);
        require(home.manor.manorhp < full, "家园城防已满");
        require(home.upkeep.repairUntil <= call.realm.now(), "维修冷却中");
        spendStores(call.player, 0, repairWood, 0);
        // The gain is cut off at the maximum: with 1000 full points, 800 become 1000 and not 1150.
        home.manor.manorhp = std::min(full, home.manor.manorhp + repairPoints);
        home.upkeep.repairUntil = call.realm.now() + repairCooldown;
        // A repair also puts out a fire, without the iron that outfire takes.
        home.upkeep.fire = 0;
        return success(repairWood);
    };
    handlers.player["repairDef"] = [](Call& call) {
        Home home = homeOf(call);
        require(home.upkeep.def < wallCap(home.manor.mlv), "城墙完好无损");
        require(home.upkeep.defUntil <= call.realm.now(), "修理冷却中");
        // The price grows with the home's level and is taken in wood and again in iron: at level 3
        // it is 40000 of each for one step of the wall.
        const Amount each = 10000 * static_cast<Amount>(home.manor.mlv + 1);
        spendStores(call.player, 0, each, each);
        ++home.upkeep.def;
        home.upkeep.defUntil = call.realm.now() + wallCooldown;
        return success(each);
    };
    handlers.player["offdefCD"] = [](Call& call) {
        Home home = homeOf(call);
        require(home.upkeep.defUntil > call.realm.now(), "没有修理冷却");
        charge(call.realm, call.player, {{item::diamonds, wallCooldownDiamonds}});
        // With the time at 0, the cooldown test in repairDef passes at once.
        home.upkeep.defUntil = 0;
        return success();
    };
    handlers.player["openProtect"] = [](Call& call) {
        Home home = homeOf(call);
        const double now = call.realm.now();
        require(home.upkeep.protectUntil <= now, "家园已在保护中");
        require(home.upkeep.protectCdUntil <= now, "保护冷却中");
        Amount spent = 0;
        // A protection item is used up first; diamonds are taken only when the player has none.
        // The reply carries the diamonds spent, so it is 0 when the item paid.
        if (countOf(call.player, protectionItem) > 0) {
            charge(call.realm, call.player, {{protectionItem, 1}});
        } else {
            charge(call.realm, call.player, {{item::diamonds, protectDiamonds}});
            spent = protectDiamonds;
        }
        home.upkeep.protectUntil = now + protectHours;
        // The cooldown is counted from the end of the protection, not from its purchase.
        home.upkeep.protectCdUntil = home.upkeep.protectUntil + protectCooldown;
        home.manor.protect = 1;
        return success(spent);
    };
}

/// The home's upgrade and the technologies, one at a time.
void addManorUpgrades(Handlers& handlers) {
    handlers.player["getMyScience"] = [](Call& call) {
        Home home = homeOf(call);
        const double left = home.upkeep.upgradeUntil - call.realm.now();
        return success(sciences(call, home.upkeep),
                       Json{{"tsleft", left > 0 ? static_cast<Amount>(std::ceil(left)) : -1}});
    };
    handlers.player["upManorLV"] = [](Call& call) {
        Home home = homeOf(call);
        require(home.manor.mlv < topManorLevel, "您的家园已经满级");
        require(!upgrading(call, home.upkeep), "已有升级正在进行");
        // The home's costs and duration stand in the row of its present level, unlike a
        // technology's, which stand in the row of the next level.
        const Row& row = call.realm.tables.row("cfg_manor", "level", home.manor.mlv);
        const Amount cost = row.amount("food");
        spendStores(call.player, cost, row.amount("wood"), 0);
        const double seconds = row.number("uptime");
        // Only the end time is set here; the level itself does not change in this call.
        home.upkeep.upgradeUntil = call.realm.now() + seconds;
        return success(seconds, cost);
    };
    handlers.player["upScienceLv"] = [](Call& call) {
        Home home = homeOf(call);
        const int sid = call.args.integer(0);
        // For example, sid 203 is kind 2 at level 3, and its next row is sid 204.
        const int kind = sid / 100, level = sid % 10;
        const Row* now = scienceRow(call, sid);
        const Row* next = level < topScience ? scienceRow(call, sid + 1) : nullptr;
        // The row is tested first, so an id that the table lacks never reaches the [] lookup,
        // which would add an entry for its kind.
        require(now != nullptr && home.upkeep.sciences[kind] == level, "科技不存在");
        require(next != nullptr, "当前科技已是最高等级");
        // A technology may not overtake the home: in a home of level 3, level 2 can be raised but
        // level 3 cannot.
        require(now->integer("level") <= home.manor.mlv && level < home.manor.mlv, "该科技不满足升级条件");
        require(!upgrading(call, home.upkeep), "已有升级正在进行");
        const Amount food = next->amount("food"), wood = next->amount("wood"), iron = next->amount("iron");
        spendStores(call.player, food, wood, iron);
        home.upkeep.raising = kind;
        home.upkeep.raisedAt = call.realm.now() + next->number("time");
        return success(Json{{"time", next->number("time")}, {"iron", iron}, {"wood", wood}, {"food", food}});
    };
    // Half of the iron and the wood comes back; the food does not.
    handlers.player["cancelUpLv"] = [](Call& call) {
        Home home = homeOf(call);
        const int sid = call.args.integer(0);
        require(home.upkeep.raising == sid / 100 && home.upkeep.sciences[sid / 100] == sid % 10,
                "该科技没有在升级");
        // The stored level is still the old one during the raise, so sid + 1 is the row whose
        // price was paid. Halves are rounded down: 1001 iron gives back 500.
        const Row* next = scienceRow(call, sid + 1);
        const Amount iron = next ? next->amount("iron") / 2 : 0, wood = next ? next->amount("wood") / 2 : 0;
        Stores& stores = stateOf<Stores>(call.player);
        stores.iron += iron;
        stores.wood += wood;
        // This frees the shared slot for another upgrade. The old raisedAt may stay, as sciences
        // reads it only for the kind being raised.
        home.upkeep.raising = 0;
        return success(Json{{"iron", iron}, {"wood", wood}});
    };
}

} // namespace

/// The upkeep of the home: repairs, walls, fire, protection, its upgrade and its technologies.
void addTerritoryManor(Handlers& handlers) {
    addManorRepairs(handlers);
    addManorUpgrades(handlers);
}

} // namespace sandbox
