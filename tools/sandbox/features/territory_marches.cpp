#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/prisons.h"
#include "sandbox/rules/treasure_maps.h"

namespace sandbox {

namespace {

/// The hours of each day in which the world activities run: the castle war, the treasure maps, the super
/// points.
struct Hours {
    int from, to;
};
constexpr Hours castleWarHours{20, 22}, treasureMapHours{12, 14}, superPointHours{18, 24};

/// [1, seconds to its end] while it runs, else [0, seconds to its next start].
Json activityState(double now, Hours hours) {
    constexpr double day = 86400, hour = 3600;
    const double local = now + Realm::timeZone * hour;
    const double sinceMidnight = local - std::floor(local / day) * day;
    const double from = hours.from * hour, to = hours.to * hour;
    if (sinceMidnight >= from && sinceMidnight < to)
        return Json::array({1, static_cast<Amount>(to - sinceMidnight)});
    const double wait = sinceMidnight < from ? from - sinceMidnight : day - sinceMidnight + from;
    return Json::array({0, static_cast<Amount>(wait)});
}

/// Marches of other players on their way to the player's home.
Json warningsFor(Call& call) {
    Json warnings = Json::array();
    const double now = call.realm.now();
    for (const auto& [uid, other] : call.realm.world.players) {
        if (uid == call.player.uid) continue;
        for (const March* march : marchesOf(call.realm, uid)) {
            if (march->touid != call.player.uid || march->movetype != leg::out) continue;
            warnings.push_back({{"tx", march->from.x},
                                {"ty", march->from.y},
                                {"x", march->to.x},
                                {"y", march->to.y},
                                {"uname", other.uname},
                                {"ujob", other.ujob},
                                {"sex", other.sex},
                                {"tsleft", static_cast<Amount>(march->until - now)},
                                {"def", Json::array()},
                                {"ts", static_cast<Amount>(march->since)},
                                {"logid", march->id},
                                {"order", march->order}});
        }
    }
    return warnings;
}

} // namespace

/// The armies on the world map, the army orders and the war log.
void addTerritoryMarches(Handlers& handlers) {
    handlers.player["getAllLine"] = [](Call& call) {
        return success(marchLines(call.realm, call.args.amount(0)));
    };
    handlers.player["getMoveLine"] = [](Call& call) { return success(ownMarches(call.realm, call.player)); };
    handlers.player["buyManorPower"] = [](Call& call) {
        buyOrders(call.realm, call.player);
        return success(ordersOf(call.realm, call.player).power);
    };
    handlers.player["getAllLog"] = [](Call& call) {
        settleMarches(call.realm);
        return success(stateOf<WarLog>(call.player).entries);
    };
    handlers.player["setNewInfo"] = [](Call& call) {
        stateOf<WarLog>(call.player).unread = false;
        return success();
    };
    handlers.player["getNewinfo"] = [](Call& call) {
        settleMarches(call.realm);
        return success(stateOf<WarLog>(call.player).unread ? 1 : 0);
    };
    handlers.player["getGuanZhan"] = [](Call& call) {
        const Json* fight = watchableFight(call.realm, call.args.amount(0));
        require(fight != nullptr, "战斗已结束");
        return *fight;
    };
    handlers.player["getWarnning"] = [](Call& call) { return success(warningsFor(call)); };
    // The prisons' kinds 1 to 3 belong to the mercenaries; 4 is a warning of an army on its way.
    handlers.player["getPrisonType"] = [](Call& call) {
        Json kinds = prisonKinds(call.realm, call.player);
        if (!warningsFor(call).empty()) kinds.push_back(4);
        return success(kinds);
    };
    for (const char* roster : {"getMyPartnerInfo", "getNotUsePartner"})
        handlers.player[roster] = [](Call&) { return success(Json::array(), 0); };
    // The treasure-map activity: the player's maps and the seconds to its end while it runs, else a refusal.
    handlers.player["Act4Info"] = [](Call& call) {
        const Json state = activityState(call.realm.now(), treasureMapHours);
        if (state[0] != 1) return Json::array({0, "活动未开启"});
        return success(treasureMapList(call.realm, call.player), state[1]);
    };
    handlers.player["getWorldActive"] = [](Call& call) {
        const double now = call.realm.now();
        return success(activityState(now, castleWarHours), activityState(now, treasureMapHours),
                       activityState(now, superPointHours));
    };
}

} // namespace sandbox
