/*
 * Lets a player fight the boss of the furthest open map, sweep bosses already beaten and buy more
 * sweeps. A won fight pays out through awardBoss and raises umid, which opens the next map and
 * makes this boss available to sweepBoss once the sweep gate is passed. Sweeps share the day's
 * "pvb" counter with buySweep, which lowers it again.
 */
#include "sandbox/features/campaign.h"
#include "sandbox/features/features.h"
#include "sandbox/features/tutorials.h"

namespace sandbox {
namespace {

constexpr int mountGate = 7, sweepGate = 18, droppedMountStone = 14;

// The part of the reward that a fight and a sweep have in common; experience, diamonds, the drop
// and mount stones come from a fight alone.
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
    Piece drop = rollDrop(realm, player, mid, quality::green);
    if (tutorials::dropsGuidedPiece(player, mid)) {
        drop.isguiding = 1;
        prize.keepPiece(player, drop);
    } else {
        prize.awardPiece(realm, player, drop);
    }
    if (mid >= mountGate) prize.award(realm, player, {{droppedMountStone, 2}});
    return prize;
}

Json fightBoss(Call& call) {
    auto& [realm, player, args] = call;
    const int mid = openMap(call).integer("mid");
    require(mid == player.umid, "该BOSS已被击败");
    Fight fought = fight(realm.tables, realm.world.dice, partyOf(realm, player, player.pvbskill),
                         {campaignBoss(realm, mid)});
    // Where the tutorial needs a victory, a lost fight is played again, up to 100 fights in all.
    // The reply shows the last one.
    for (int tries = 1; !fought.isWon() && tutorials::mustFall(player, mid) && tries < 100; ++tries)
        fought = fight(realm.tables, realm.world.dice, partyOf(realm, player, player.pvbskill),
                       {campaignBoss(realm, mid)});
    player.today.erase("tzactive");
    Prize prize;
    if (fought.isWon()) {
        prize = awardBoss(realm, player, mid);
        ++player.umid;
        // After the last map umid points past the table, and nowmid stays on a map that exists.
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
    // No fight is played, so the reply is built from one that holds nothing but its outcome.
    return singleFightReply("pvb", {.outcome = Outcome::Won}, prize);
}

Json buySweep(Call& call) {
    auto& [realm, player, args] = call;
    int& bought = player.today["pvbbuy"];
    require(bought < vipRow(call).integer("buypvb"), "今日购买次数已用完");
    // The price follows the purchases already made today: the first two cost 20, the next three
    // 50, the next five 100 and later ones 150. Six purchases thus come to 290.
    charge(realm, player, {{item::diamonds, bought < 2 ? 20 : bought < 5 ? 50 : bought < 10 ? 100 : 150}});
    ++bought;
    --player.today["pvb"];
    return success(uinfo(realm, player));
}

} // namespace

void addBosses(Handlers& handlers) {
    handlers.player["pvb"] = fightBoss;
    handlers.player["pvbQuick"] = sweepBoss;
    handlers.player["buyPvb"] = buySweep;
}

} // namespace sandbox
