#include "sandbox/features/campaign.h"
#include "sandbox/features/features.h"
#include "sandbox/fight_reply.h"
#include "sandbox/rules/towers.h"

// The elite dungeon: three difficulties of twelve floors, each opened by the last floor of the one before.
namespace sandbox {
namespace {

constexpr int eliteGate = 40;

/// A player who climbed before the tower kept records counts every second campaign boss as a floor.
SkyClimb& climbOf(Player& player) {
    SkyClimb& climb = stateOf<SkyClimb>(player);
    if (std::exchange(climb.begun, true)) return climb;
    int floors = std::clamp((player.umid - eliteGate) / 2, 0, difficulties * floorsOfDifficulty);
    for (int& cleared : climb.cleared) floors -= cleared = std::min(floors, floorsOfDifficulty);
    return climb;
}

SkyFirstKills& firstKills(Realm& realm) {
    SkyFirstKills& kills = stateOf<SkyFirstKills>(realm.world);
    if (!std::exchange(kills.seeded, true)) kills.names = towerRules(realm).firstKills;
    return kills;
}

bool isOpen(const SkyClimb& climb, int difficulty) {
    return difficulty == 1 || climb.cleared[difficulty - 2] >= floorsOfDifficulty;
}

int totalCleared(const SkyClimb& climb) {
    return std::accumulate(climb.cleared.begin(), climb.cleared.end(), 0);
}

Json record(Call& call) {
    const SkyClimb& climb = climbOf(call.player);
    auto& today = call.player.today;
    Json info = {{"pvtquick", freeEliteSweeps - today["pvtquick"]}, {"saodang", today["saodang"]}};
    for (int difficulty = 1; difficulty <= difficulties; ++difficulty) {
        info["maxtid" + std::to_string(difficulty)] =
            1000 * difficulty + (isOpen(climb, difficulty) ? climb.cleared[difficulty - 1] + 1 : 0);
    }
    return success(info);
}

Json ranking(Call& call) {
    Json list = Json::array();
    for (const auto& [tid, uname] : firstKills(call.realm).names)
        list.push_back({{"tid", tid}, {"uname", uname}});
    return success(list);
}

Json skyTowerChallenge(Call& call) {
    auto& [realm, player, args] = call;
    const int tid = args.integer(0), difficulty = tid / 1000, floor = tid % 1000;
    require(difficulty >= 1 && difficulty <= std::min(difficulties, towerRules(realm).skyDifficulties) &&
                realm.tables.find("cfg_tower", "tid", tid),
            "该层不存在");
    SkyClimb& climb = climbOf(player);
    require(isOpen(climb, difficulty) && floor == climb.cleared[difficulty - 1] + 1, "需先挑战上层");
    const Row& row = realm.tables.row("cfg_tower", "tid", tid);
    const int level = 40 + 2 * ((difficulty - 1) * floorsOfDifficulty + floor);
    const Fight fought = fight(realm.tables, realm.world.dice, partyOf(realm, player, player.skill),
                               {boss(row, level, row.number("zhanli"))});
    Prize prize;
    if (fought.isWon()) {
        ++climb.cleared[difficulty - 1];
        firstKills(realm).names.try_emplace(std::to_string(tid), player.uname);
        const int fragment = row.integer("item" + std::to_string(realm.world.dice.between(1, 3)));
        prize.award(realm, player,
                    {{item::experience, 300 + 30 * floor}, {item::coins, 2000 + 400 * floor}, {fragment, 1}});
    }
    return singleFightReply("pvt", fought, prize);
}

/// Returns the diamonds that it cost.
Amount payForSweep(Call& call) {
    auto& today = call.player.today;
    if (today["pvtquick"] < freeEliteSweeps) {
        ++today["pvtquick"];
        return 0;
    }
    const int number = today["saodang"] + 1;
    require(number <= vipRow(call).integer("pvt"), "今日扫荡次数已用完");
    const Amount price = number <= 3 ? number * 50 : number * 100 - 200;
    charge(call.realm, call.player, {{item::diamonds, price}});
    ++today["saodang"];
    return price;
}

Json sweep(Call& call) {
    auto& [realm, player, args] = call;
    const SkyClimb& climb = climbOf(player);
    require(totalCleared(climb) > 0, "还没有可以扫荡的BOSS");
    const Amount price = payForSweep(call);
    Json log = Json::array();
    for (int difficulty = 1; difficulty <= difficulties; ++difficulty) {
        for (int floor = 1; floor <= climb.cleared[difficulty - 1]; ++floor) {
            const int tid = 1000 * difficulty + floor;
            const Row& tower = realm.tables.row("cfg_tower", "tid", tid);
            const int fragment = tower.integer("item" + std::to_string(realm.world.dice.between(1, 3)));
            const int step = (difficulty - 1) * floorsOfDifficulty + floor;
            const Amount exp = 200 + 20 * step, coins = 1000 + 200 * step;
            grant(realm, player, {{item::experience, exp}, {item::coins, coins}, {fragment, 1}});
            log.push_back({{"tid", tid},
                           {"exp", exp},
                           {"coin", coins},
                           {"s1", 0},
                           {"ug", 0},
                           {"equip", Json::array()},
                           {"item", Json::array({{{"itemid", fragment}, {"count", 1}}})}});
        }
    }
    return success(Json{{"log", log}}, price);
}

} // namespace

void addSkyTower(Handlers& handlers) {
    handlers.player["getSysPvtOpen"] = [](Call& call) {
        const TowerRules& rules = towerRules(call.realm);
        return success(rules.skyDifficulties, rules.skyLocked);
    };
    handlers.player["getMyPvtInfo"] = record;
    handlers.player["getPvtRank"] = ranking;
    handlers.player["pvt"] = skyTowerChallenge;
    handlers.player["pvtQuickZK"] = sweep;
}

} // namespace sandbox
