#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"

namespace sandbox {
namespace {

constexpr int mountGate = 7, mountStone = 14, skillBook = 15, smallGemBag = 12;
constexpr double secondsPerHour = 3600;

/// How the idle fights go on the map last fought on.
struct IdleRecord {
    static constexpr const char* key = "idle";

    int mid = 0;
    int winRate = 0;
    /// Running means, for one fight.
    double seconds = 0, monsters = 0;

    void note(const Fight& fought, double weight) {
        constexpr int pauseSeconds = 7;
        seconds = std::lerp(seconds, fought.seconds + pauseSeconds, weight);
        monsters = std::lerp(monsters, static_cast<double>(fought.before[1].size()), weight);
    }
};
SANDBOX_FIELDS(IdleRecord, mid, winRate, seconds, monsters)

Fight idleFight(const Realm& realm, Dice& dice, const Side& party, int mid) {
    return fight(realm.tables, dice, party, mapMonsters(realm, dice, mid));
}

/// The first figures of a map come from a few fights that nobody sees.
IdleRecord scout(Realm& realm, const Side& party, int mid) {
    constexpr int trials = 5;
    IdleRecord record{.mid = mid};
    for (int trial = 1; trial <= trials; ++trial) {
        const Fight fought = idleFight(realm, realm.world.dice, party, mid);
        record.note(fought, 1.0 / trial);
        if (fought.isWon()) record.winRate += 100 / trials;
    }
    return record;
}

void recordIdleFight(IdleRecord& record, const Fight& fought) {
    record.note(fought, 0.1);
    if (fought.isWon())
        record.winRate += static_cast<int>(std::sqrt(100 - record.winRate));
    else
        record.winRate -= static_cast<int>(std::sqrt(record.winRate));
}

void addStatistics(Json& fightRecord, const IdleRecord& record, const Row& map) {
    const auto fights = std::llround(secondsPerHour / record.seconds);
    const Amount wins = fights * record.winRate / 100;
    const double dropRate = map.number("rate") / stat::wholeRate;
    fightRecord["stat"] = {record.winRate, fights, wins * map.amount("coin"), wins * map.amount("exp"),
                           map.number("rate") / 100};
    fightRecord["exp100"] = fights * map.amount("exp");
    fightRecord["bag"] = std::llround(static_cast<double>(wins) * record.monsters * dropRate);
}

/// `least` and each quality above it are ever less likely.
Piece rollDrop(Realm& realm, const Player& player, int mid, int least) {
    constexpr double stepUpChance[] = {0.5, 0.35, 0.25, 0.15};
    constexpr int firstOrangeMap = 10;
    Dice& dice = realm.world.dice;
    const int best = mid < firstOrangeMap ? quality::purple : quality::orange;
    int star = least;
    while (star < best && dice.chance(stepUpChance[star])) ++star;
    const int level = mid + dice.between(0, 4);
    return rollPiece(realm, level, star, dice.chance(0.5) ? player.ujob : 0);
}

Prize awardIdleFight(Realm& realm, Player& player, const Row& map, const Fight& fought) {
    constexpr double findChance = 0.04;
    Dice& dice = realm.world.dice;
    Prize prize;
    if (!fought.isWon()) return prize;
    prize.award(realm, player, {{item::experience, map.amount("exp")}, {item::coins, map.amount("coin")}});
    for (std::size_t slain = 0; slain < fought.before[1].size(); ++slain) {
        if (dice.chance(map.number("rate") / stat::wholeRate))
            prize.awardPiece(realm, player, rollDrop(realm, player, map.integer("mid"), quality::white));
    }
    if (dice.chance(findChance))
        prize.award(realm, player, {{dice.pick(std::array{mountStone, skillBook, smallGemBag}), 1}});
    return prize;
}

Prize awardBoss(Realm& realm, Player& player, int mid) {
    constexpr int fightsWorth = 3, diamonds = 20;
    const Row& row = realm.tables.row("cfg_boss", "mid", mid);
    Prize prize;
    prize.award(realm, player,
                {{item::experience, fightsWorth * realm.tables.row("cfg_map", "mid", mid).amount("exp")},
                 {item::coins, row.amount("coin")},
                 {item::stones, row.amount("s1count")},
                 {item::diamonds, diamonds}});
    prize.awardPiece(realm, player, rollDrop(realm, player, mid, quality::green));
    if (mid >= mountGate) prize.award(realm, player, {{mountStone, 2}});
    return prize;
}

const Row& openMap(const Call& call) {
    require(call.player.ujob != 0, "请先创建角色");
    const Row* map = call.realm.tables.find("cfg_map", "mid", call.args.amount(0));
    require(map && map->integer("mid") <= call.player.umid, "该地图尚未开启");
    return *map;
}

Json fightOnMap(Call& call) {
    auto& [realm, player, args] = call;
    const Row& map = openMap(call);
    player.nowmid = map.integer("mid");
    const Side party = partyOf(realm, player, player.skill);
    auto& record = stateOf<IdleRecord>(player);
    if (record.mid != player.nowmid) record = scout(realm, party, player.nowmid);

    const Fight fought = idleFight(realm, realm.world.dice, party, player.nowmid);
    recordIdleFight(record, fought);
    Json reply = singleFightReply("pve", fought, awardIdleFight(realm, player, map, fought));
    reply[1]["nowmid"] = player.nowmid;
    addStatistics(reply[1], record, map);
    return reply;
}

Json fightBoss(Call& call) {
    auto& [realm, player, args] = call;
    const int mid = openMap(call).integer("mid");
    require(mid == player.umid, "该BOSS已被击败");
    const Fight fought = fight(realm.tables, realm.world.dice, partyOf(realm, player, player.pvbskill),
                               {campaignBoss(realm, mid)});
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

} // namespace

void addCampaign(Handlers& handlers) {
    handlers.player["pve"] = fightOnMap;
    handlers.player["pvb"] = fightBoss;
}

} // namespace sandbox
