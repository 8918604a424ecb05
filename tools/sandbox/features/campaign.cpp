/*
 * Runs the idle fights on a map and settles the time that passes without them. Each player has one
 * record of win rate, fight length and monster count for the current map: scout fills it, real
 * fights adjust it, and settle, forecast and the statistics compute from it instead of simulating.
 * fightOnMap chooses between playing one fight and settling an absence by the time since the last
 * request. The functions after the unnamed namespace also serve the boss commands.
 */
#include "sandbox/features/campaign.h"

#include <cmath>

#include "sandbox/features/features.h"
#include "sandbox/features/tutorials.h"

namespace sandbox {
namespace {

constexpr int quickBattleGate = 14, quickMountStone = 14, quickSkillBook = 15, quickGemBag = 12;
constexpr double secondsPerHour = 3600, quickBattleTime = 2 * secondsPerHour;
/// A longer pause between two fights is time away, of which a day counts at most.
constexpr double shortestAbsence = 300, longestAbsence = 24 * secondsPerHour;

/// How the idle fights go on the map last fought on.
struct IdleRecord {
    static constexpr const char* key = "idle";

    // At 0 until a map has been scouted, so recordOn sees a mismatch and fills the record at first
    // use.
    int mid = 0;
    int winRate = 0;
    /// Running means, for one fight.
    double seconds = 0, monsters = 0;

    void note(const Fight& fought, double weight) {
        constexpr int pauseSeconds = 7;
        // The pause counts as part of the fight's length. It also keeps the mean well above zero,
        // which matters because other functions divide by it.
        seconds = std::lerp(seconds, fought.seconds + pauseSeconds, weight);
        monsters = std::lerp(monsters, static_cast<double>(fought.before[1].size()), weight);
    }
};
SANDBOX_FIELDS(IdleRecord, mid, winRate, seconds, monsters)

struct Presence {
    static constexpr const char* key = "presence";
    /// When the client last asked for a fight; 0 before the first.
    double lastSeen = 0;
};
SANDBOX_FIELDS(Presence, lastSeen)

Fight idleFight(const Realm& realm, Dice& dice, const Side& party, int mid) {
    return fight(realm.tables, dice, party, mapMonsters(realm, dice, mid));
}

/// The first figures of a map come from a few fights that nobody sees.
IdleRecord scout(Realm& realm, const Side& party, int mid) {
    constexpr int trials = 5;
    IdleRecord record{.mid = mid};
    for (int trial = 1; trial <= trials; ++trial) {
        const Fight fought = idleFight(realm, realm.world.dice, party, mid);
        // Weights of 1, 1/2, 1/3 and so on make the result the plain mean of the trials; the first
        // one replaces the initial zeros.
        record.note(fought, 1.0 / trial);
        // Each of the five wins is worth 20, so three wins give a rate of 60.
        if (fought.isWon()) record.winRate += 100 / trials;
    }
    return record;
}

// Moves the rate by the root of the distance to the end it heads for, so it shifts quickly far
// away and slowly near it. From 60, a win gives 66 (root of 40, cut to 6) and a loss 53 (root of
// 60, cut to 7). The rate cannot leave 0 to 100, and at 100 a win adds nothing.
void recordIdleFight(IdleRecord& record, const Fight& fought) {
    record.note(fought, 0.1);
    if (fought.isWon())
        record.winRate += static_cast<int>(std::sqrt(100 - record.winRate));
    else
        record.winRate -= static_cast<int>(std::sqrt(record.winRate));
}

// Projects the record onto one hour. At 30 seconds per fight that is 120 fights, and a rate of 66
// makes 79 wins, as the whole division drops the rest. exp100 is the experience if every fight
// were won.
void addStatistics(Json& fightRecord, const IdleRecord& record, const Row& map) {
    const auto fights = std::llround(secondsPerHour / record.seconds);
    const Amount wins = fights * record.winRate / 100;
    const double dropRate = map.number("rate") / stat::wholeRate;
    fightRecord["stat"] = {record.winRate, fights, wins * map.amount("coin"), wins * map.amount("exp"),
                           map.number("rate") / 100};
    fightRecord["exp100"] = fights * map.amount("exp");
    fightRecord["bag"] = std::llround(static_cast<double>(wins) * record.monsters * dropRate);
}

Prize awardIdleFight(Realm& realm, Player& player, const Row& map, const Fight& fought) {
    constexpr double findChance = 0.04;
    Dice& dice = realm.world.dice;
    Prize prize;
    // A lost fight yields an empty prize, and no dice are rolled for it.
    if (!fought.isWon()) return prize;
    prize.award(realm, player, {{item::experience, map.amount("exp")}, {item::coins, map.amount("coin")}});
    if (auto weapon = tutorials::firstWeapon(realm, player)) prize.awardPiece(realm, player, *weapon);
    // Each monster of the other side has its own chance of a drop, so one fight can bring several
    // pieces or none.
    for (std::size_t slain = 0; slain < fought.before[1].size(); ++slain) {
        if (dice.chance(map.number("rate") / stat::wholeRate))
            prize.awardPiece(realm, player, rollDrop(realm, player, map.integer("mid"), quality::white));
    }
    if (dice.chance(findChance))
        prize.award(realm, player,
                    {{dice.pick(std::array{quickMountStone, quickSkillBook, quickGemBag}), 1}});
    return prize;
}

IdleRecord& recordOn(Call& call, const Row& map) {
    auto& [realm, player, args] = call;
    auto& record = stateOf<IdleRecord>(player);
    const int mid = map.integer("mid");
    // There is one record per player, not one per map: going back to an earlier map scouts it
    // again. The result is a reference into the player's state, so later changes to it are kept.
    if (record.mid != mid) record = scout(realm, partyOf(realm, player, player.skill), mid);
    return record;
}

/// Settles the fights of that many seconds by the record's figures, and gives their report.
Json settle(Call& call, const Row& map, double seconds) {
    auto& [realm, player, args] = call;
    const IdleRecord& record = recordOn(call, map);
    // Fights that would not be finished are dropped: 7200 seconds at 45 each make 160 fights, and
    // a rate of 60 makes 96 wins.
    const auto fights = static_cast<Amount>(seconds / record.seconds);
    const Amount wins = fights * record.winRate / 100;
    // Level, coins and stones are noted before the grant and the sales, because the report gives
    // the old level and the coin difference, and the stones gained are taken back below.
    const int oldlv = player.ulv;
    const Amount coinsBefore = player.ucoin, stonesBefore = countOf(player, item::stones);
    grant(realm, player,
          {{item::experience, wins * map.amount("exp")}, {item::coins, wins * map.amount("coin")}});

    Json kept = Json::array();
    std::array<int, quality::orange + 1> dropped{}, sold{};
    // Rolls for each monster slain in the won fights, with the mean number per fight, rounded once
    // over the whole total.
    for (auto slain = std::llround(static_cast<double>(wins) * record.monsters); slain > 0; --slain) {
        if (!realm.world.dice.chance(map.number("rate") / stat::wholeRate)) continue;
        Piece piece = rollDrop(realm, player, record.mid, quality::white);
        ++dropped.at(piece.star);
        if (keepOrSell(realm, player, piece))
            ++sold.at(piece.star);
        else
            kept.push_back(piece);
    }
    // The client would never learn of stones from these sales, so they fetch only coins.
    charge(realm, player, {{item::stones, countOf(player, item::stones) - stonesBefore}});
    const Json log = {{"offlinetime", std::llround(seconds)},
                      {"battletime", fights},
                      {"win", wins},
                      {"mapid", record.mid},
                      {"oldlv", oldlv},
                      {"newlv", player.ulv},
                      {"addexp", wins * map.amount("exp")},
                      {"addcoin", player.ucoin - coinsBefore},
                      {"adds1", 0},
                      {"sid", Json::array()},
                      {"equips", kept},
                      {"dropequip", dropped},
                      {"sellequip", sold}};
    return success(Json{{"type", "rework"}, {"log", log}});
}

Json fightOnMap(Call& call) {
    auto& [realm, player, args] = call;
    const Row& map = openMap(call);
    player.nowmid = map.integer("mid");
    // The time is replaced at every request, also when an absence is settled, so the next prompt
    // request plays a fight again.
    const double lastSeen = std::exchange(stateOf<Presence>(player).lastSeen, realm.now());
    // The time away is settled on the map asked for now. With 30 hours away, 24 are counted; below
    // 300 seconds, or at the very first request, a normal fight follows.
    if (const double away = realm.now() - lastSeen; lastSeen > 0 && away >= shortestAbsence)
        return settle(call, map, std::min(away, longestAbsence));

    auto& record = recordOn(call, map);
    const Fight fought =
        idleFight(realm, realm.world.dice, partyOf(realm, player, player.skill), player.nowmid);
    recordIdleFight(record, fought);
    Json reply = singleFightReply("pve", fought, awardIdleFight(realm, player, map, fought));
    reply[1]["nowmid"] = player.nowmid;
    addStatistics(reply[1], record, map);
    return reply;
}

// Uses the same two hours and the same cutting to whole fights as quickBattle. The coins,
// experience and pieces are those of all fights won; the win rate is given beside them.
Json forecast(Call& call) {
    const Row& map = openMap(call);
    const IdleRecord& record = recordOn(call, map);
    const double fights = std::floor(quickBattleTime / record.seconds);
    return success(
        Json{{"winrate", record.winRate},
             {"coin", fights * map.number("coin")},
             {"exp", fights * map.number("exp")},
             {"equip", std::llround(fights * record.monsters * map.number("rate") / stat::wholeRate)}});
}

Json quickBattle(Call& call) {
    constexpr int noneLeft = 1, tooFewDiamonds = 2;
    const Row& map = openMap(call);
    require(call.player.umid > quickBattleGate, "快速战斗尚未开启");
    int& used = call.player.today["pvequick"];
    // These two refusals are answered with a code of their own in the reply instead of going
    // through require.
    if (used >= vipRow(call).integer("quickpve"))
        return Json::array({0, noneLeft, "今日快速战斗次数已用完，提升VIP等级可以获得更多次数"});
    // By the number used today: the first is free, the next two cost 10, the next three 30 and
    // later ones 80. The fourth of a day therefore costs 30.
    const Amount price = used == 0 ? 0 : used < 3 ? 10 : used < 6 ? 30 : 80;
    if (call.player.ug < price) return Json::array({0, tooFewDiamonds, "钻石不足"});
    charge(call.realm, call.player, {{item::diamonds, price}});
    ++used;
    return settle(call, map, quickBattleTime);
}

Json setAutoSell(Call& call) {
    call.player.sellstar2 = call.args.text(0);
    call.player.selljob = call.args.integer(1);
    call.player.showhpmp = call.args.integer(2);
    return success();
}

} // namespace

// Maps up to and including umid are open. An id missing from the table is refused by the same
// check, whose left side guards the pointer, and the return relies on require not coming back
// after a refusal.
const Row& openMap(const Call& call) {
    require(call.player.ujob != 0, "请先创建角色");
    const Row* map = call.realm.tables.find("cfg_map", "mid", call.args.amount(0));
    require(map && map->integer("mid") <= call.player.umid, "该地图尚未开启");
    return *map;
}

const Row& vipRow(const Call& call) {
    return call.realm.tables.row("cfg_vip", "vip", call.player.vip);
}

Piece rollDrop(Realm& realm, const Player& player, int mid, int least) {
    // Entry n is the chance to step from quality n to n + 1, and the first failure ends the climb.
    // Starting from 0, qualities 1 to 4 are reached with chances of 0.5, 0.175, about 0.044 and
    // about 0.0066.
    constexpr double stepUpChance[] = {0.5, 0.35, 0.25, 0.15};
    constexpr int firstOrangeMap = 10;
    Dice& dice = realm.world.dice;
    // Before map 10 the climb ends at purple, whatever the dice say.
    const int best = mid < firstOrangeMap ? quality::purple : quality::orange;
    int star = least;
    while (star < best && dice.chance(stepUpChance[star])) ++star;
    const int level = mid + dice.between(0, 4);
    // Half of the drops are rolled for the player's own job; the others pass 0 as the job.
    return rollPiece(realm, level, star, dice.chance(0.5) ? player.ujob : 0);
}

void addCampaign(Handlers& handlers) {
    handlers.player["pve"] = fightOnMap;
    handlers.player["get100Info"] = forecast;
    handlers.player["pvequick"] = quickBattle;
    handlers.player["setAutoSell"] = setAutoSell;
}

} // namespace sandbox
