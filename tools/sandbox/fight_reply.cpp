/*
 * Turns finished fights and their winnings into the JSON that the client replays. A `Prize`
 * changes the player and notes the gain in one step, and is then handed with the fight to
 * `singleFightReply`. That reply appends the winnings to the log array by position, while
 * `multiFightReply` gathers one bare log per fight and puts the goods beside them.
 */
#include "sandbox/fight_reply.h"

namespace sandbox {
namespace {

/// The search for the next enemy, which the server counts as part of a fight.
constexpr int searchSeconds = 5;

Json roleRecord(const Fighter& fighter) {
    Json role = {{"name", fighter.name},
                 {"isboss", fighter.isBoss ? 1 : 0},
                 {"job", fighter.job},
                 {"sex", fighter.sex},
                 {"lv", fighter.lv},
                 {"hp", fighter.maxLife()},
                 {"mp", fighter.maxMana()},
                 {"picindex", fighter.picindex},
                 {"suit", 0},
                 {"horse", fighter.horse}};
    // Sent only for a fighter who came in already hurt; with 300 full life and 80 lost, `hp2` is
    // 220.
    if (fighter.lifeLost > 0) role["hp2"] = fighter.maxLife() - fighter.lifeLost;
    if (fighter.manaLost > 0) role["mp2"] = fighter.maxMana() - fighter.manaLost;
    return role;
}

/// [result, roles, rounds]
Json fightLog(const Fight& fought) {
    Json roles = Json::array(), rounds = Json::array();
    // The roles come from `before`, since the rounds replay the losses from there; `after` would
    // count them twice.
    for (const Side& side : fought.before) {
        Json& records = roles.emplace_back(Json::array());
        for (const Fighter& fighter : side) records.push_back(roleRecord(fighter));
    }
    for (const auto& round : fought.rounds) {
        Json& turns = rounds.emplace_back(Json::array());
        for (const Turn& turn : round) turns.push_back({{"attid", turn.actor}, {"log", turn.log}});
    }
    return Json::array({static_cast<int>(fought.outcome), roles, rounds});
}

Json rewardList(const auto& goods) {
    Json list = Json::array();
    for (const auto& [itemid, count] : goods) list.push_back({{"itemid", itemid}, {"count", count}});
    return list;
}

Json dropEntry(const Prize::Drop& drop) {
    constexpr int kept = 1, sold = 2;
    if (!drop.soldFor) return Json::array({kept, drop.piece});
    // A map, so that a currency the sale did not bring reads as 0.
    std::map<int, Amount> fetched(drop.soldFor->begin(), drop.soldFor->end());
    return Json::array({sold, drop.piece.star, fetched[item::coins], fetched[item::stones]});
}

} // namespace

void Prize::award(const Realm& realm, Player& player, const Goods& gained) {
    grant(realm, player, gained);
    for (const auto& [itemid, count] : gained) goods[itemid] += count;
}

void Prize::awardPiece(const Realm& realm, Player& player, Piece piece) {
    const auto soldFor = keepOrSell(realm, player, piece);
    drops.push_back({piece, soldFor});
    // The client reads its coins anew after a fight, but learns of stones only from the prize.
    for (const auto& [itemid, count] : soldFor.value_or(Goods{})) {
        if (itemid != item::coins) goods[itemid] += count;
    }
}

void Prize::keepPiece(Player& player, const Piece& piece) {
    drops.push_back({give(player, piece), std::nullopt});
}

Json singleFightReply(const std::string& type, const Fight& fought, const Prize& prize) {
    // A copy to take from: what `take` extracts gets a fixed place in the log, and only the
    // remainder goes into the reward list. So every `take` must run before `rewardList(rest)`, or
    // goods would be listed twice.
    auto rest = prize.goods;
    const auto take = [&rest](int itemid) {
        const auto taken = rest.extract(itemid);
        return taken ? taken.mapped() : 0;
    };
    Json drops = Json::array();
    for (const auto& drop : prize.drops) drops.push_back(dropEntry(drop));
    Json log = fightLog(fought);
    const Json winnings = Json::array(
        {take(item::experience), take(item::coins), drops, take(item::stones), take(item::diamonds), 0, 0});
    // The log now reads result, roles, rounds, experience, coins, drops, stones, diamonds, 0, 0,
    // and the reward list follows at index 10.
    log.insert(log.end(), winnings.begin(), winnings.end());
    log.push_back(rewardList(rest));
    return success(
        Json{{"type", type}, {"battletime", fought.seconds + searchSeconds}, {"stat", ""}, {"log", log}});
}

Json multiFightReply(const std::string& type, const std::vector<Fight>& fights, const Goods& prize) {
    Json logs = Json::array();
    int seconds = 0;
    for (const Fight& each : fights) {
        logs.push_back(fightLog(each));
        // The search counts once per fight: fights of 12 and 20 seconds make 17 + 25 = 42.
        seconds += each.seconds + searchSeconds;
    }
    return success(Json{{"type", type},
                        {"logtype", "multi"},
                        {"battletime", seconds},
                        {"stat", ""},
                        {"log", logs},
                        {"prize", {{"item", rewardList(prize)}}}});
}

} // namespace sandbox
