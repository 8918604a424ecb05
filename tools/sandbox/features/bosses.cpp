#include "sandbox/features/campaign.h"
#include "sandbox/features/features.h"

namespace sandbox {
namespace {

constexpr int mountGate = 7, sweepGate = 18, eliteGate = 40, mountStone = 14;

Goods sweepYield(const Realm& realm, int mid) {
    const Row& row = realm.tables.row("cfg_boss", "mid", mid);
    return {{item::coins, row.amount("coin")}, {item::stones, row.amount("s1count")}};
}

Prize awardBoss(Realm& realm, Player& player, int mid) {
    constexpr int fightsWorth = 3, diamonds = 20;
    Prize prize;
    prize.award(realm, player, sweepYield(realm, mid));
    prize.award(realm, player,
                {{item::experience, fightsWorth * realm.tables.row("cfg_map", "mid", mid).amount("exp")},
                 {item::diamonds, diamonds}});
    prize.awardPiece(realm, player, rollDrop(realm, player, mid, quality::green));
    if (mid >= mountGate) prize.award(realm, player, {{mountStone, 2}});
    return prize;
}

Json fightBoss(Call& call) {
    auto& [realm, player, args] = call;
    const int mid = openMap(call).integer("mid");
    require(mid == player.umid, "该BOSS已被击败");
    const Fight fought = fight(realm.tables, realm.world.dice, partyOf(realm, player, player.pvbskill),
                               {campaignBoss(realm, mid)});
    player.today.erase("tzactive");
    Prize prize;
    if (fought.isWon()) {
        prize = awardBoss(realm, player, mid);
        ++player.umid;
        if (realm.tables.find("cfg_map", "mid", player.umid)) player.nowmid = player.umid;
    }
    Json reply = singleFightReply("pvb", fought, prize);
    reply[1]["nowmid"] = player.umid;
    return reply;
}

Json sweepBoss(Call& call) {
    auto& [realm, player, args] = call;
    const int mid = openMap(call).integer("mid");
    require(player.umid > sweepGate, "BOSS扫荡尚未开启");
    require(mid < player.umid, "只能扫荡已击败的BOSS");
    require(uinfo(realm, player)["pvb"] > 0, "扫荡次数不足");
    ++player.today["pvb"];
    Prize prize;
    prize.award(realm, player, sweepYield(realm, mid));
    return singleFightReply("pvb", {.outcome = Outcome::Won}, prize);
}

Json buySweep(Call& call) {
    auto& [realm, player, args] = call;
    int& bought = player.today["pvbbuy"];
    require(bought < vipRow(call).integer("buypvb"), "今日购买次数已用完");
    charge(realm, player, {{item::diamonds, bought < 2 ? 20 : bought < 5 ? 50 : bought < 10 ? 100 : 150}});
    ++bought;
    --player.today["pvb"];
    return success(uinfo(realm, player));
}

/// Nobody fights in the elite dungeon yet, so every second campaign boss counts as one of its floors.
int eliteFloors(const Player& player) {
    return std::clamp((player.umid - eliteGate) / 2, 0, difficulties * floorsOfDifficulty);
}

Json eliteRecord(Call& call) {
    auto& today = call.player.today;
    Json record = {{"pvtquick", freeEliteSweeps - today["pvtquick"]}, {"saodang", today["saodang"]}};
    for (int difficulty = 1; difficulty <= difficulties; ++difficulty) {
        const int cleared = eliteFloors(call.player) - (difficulty - 1) * floorsOfDifficulty;
        record["maxtid" + std::to_string(difficulty)] =
            1000 * difficulty + std::clamp(cleared, 0, floorsOfDifficulty) + 1;
    }
    return success(record);
}

/// Returns the diamonds that it cost.
Amount payForEliteSweep(Call& call) {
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

Json sweepEliteDungeon(Call& call) {
    auto& [realm, player, args] = call;
    require(eliteFloors(player) > 0, "还没有可以扫荡的BOSS");
    const Amount price = payForEliteSweep(call);
    Json log = Json::array();
    for (int floor = 0; floor < eliteFloors(player); ++floor) {
        const int tid = 1000 * (floor / floorsOfDifficulty + 1) + floor % floorsOfDifficulty + 1;
        const Row& tower = realm.tables.row("cfg_tower", "tid", tid);
        const int fragment = tower.integer("item" + std::to_string(realm.world.dice.between(1, 3)));
        const Amount exp = 200 + 20 * floor, coins = 1000 + 200 * floor;
        grant(realm, player, {{item::experience, exp}, {item::coins, coins}, {fragment, 1}});
        log.push_back({{"tid", tid},
                       {"exp", exp},
                       {"coin", coins},
                       {"s1", 0},
                       {"ug", 0},
                       {"equip", Json::array()},
                       {"item", Json::array({{{"itemid", fragment}, {"count", 1}}})}});
    }
    return success(Json{{"log", log}}, price);
}

} // namespace

void addBosses(Handlers& handlers) {
    handlers.player["pvb"] = fightBoss;
    handlers.player["pvbQuick"] = sweepBoss;
    handlers.player["buyPvb"] = buySweep;
    handlers.player["getSysPvtOpen"] = [](Call&) { return success(Json::array()); };
    handlers.player["getMyPvtInfo"] = eliteRecord;
    handlers.player["pvtQuickZK"] = sweepEliteDungeon;
}

} // namespace sandbox
