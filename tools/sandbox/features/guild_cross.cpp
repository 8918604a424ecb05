/*
 * Ranks heroes on one ladder kept in the world's state and lets a player challenge those nearest
 * in score. Apart from the shop, the handlers fetch the ladder through ladderOf, which fills it on
 * first use. A second record, kept per player, holds the fights in which that player was attacked;
 * defencesOf makes them up from the top of the ladder. A player joins the ladder when scoreOf is
 * first asked for their score, so the order of calls decides whether a ranking counts them.
 * Challenges move both scores, while honour is only spent here.
 */
#include <algorithm>
#include <cmath>
#include <ctime>

#include "sandbox/features/features.h"
#include "sandbox/fight.h"
#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/guilds.h"

// The arena across servers: the computer players stand in for heroes of other servers, each with a home
// server and a score; honour is item 7, which the honour shop takes.
namespace sandbox {
namespace {

constexpr int crossFreeChallenges = 5, crossOpponentCount = 5, crossHonour = 7, ownServer = 1;
constexpr Amount startingScore = 1500;
constexpr int topCount = 20;

struct CrossLadder {
    static constexpr const char* key = "crossLadder";
    bool seeded = false;
    // Only seeded computer players have an entry in servers; scores also gains each player whose
    // score is asked for.
    std::map<Amount, Amount> scores, servers;
};
SANDBOX_FIELDS(CrossLadder, seeded, scores, servers)

/// The fights in which others attacked the player, for the defence list and its replays.
struct CrossDefences {
    static constexpr const char* key = "crossDefences";
    bool started = false;
    // The logid of each row is a key of logs, which is how crossReplay finds the fight.
    std::vector<Json> defences;
    std::map<std::string, Json> logs;
};
SANDBOX_FIELDS(CrossDefences, started, defences, logs)

/// The goods of the honour shop by item, and their prices.
const std::map<int, Amount> prices{{15, 100}, {3, 500}, {4, 200}, {16, 100}, {55, 100}};

CrossLadder& ladderOf(Realm& realm) {
    CrossLadder& ladder = stateOf<CrossLadder>(realm.world);
    // The exchange returns the old flag, so the loop below runs once per world and later calls
    // leave the changed scores alone.
    if (std::exchange(ladder.seeded, true)) return ladder;
    Amount at = 0;
    for (const auto& [uid, player] : realm.world.players) {
        if (!player.account.empty() || player.ujob == 0) continue;
        // Scores climb by 160 with each computer player visited: 1200, 1360, and 2640 for the
        // tenth. The home server follows the same counter: 0 gives 2002, 3 gives 10003 and 8 gives
        // 2003.
        ladder.scores[uid] = 1200 + 160 * at;
        // Some come from merged servers, whose ids pass 10000.
        ladder.servers[uid] = at % 4 == 3 ? 10000 + at : 2000 + at % 7 + 2;
        ++at;
    }
    return ladder;
}

Amount scoreOf(CrossLadder& ladder, Amount uid) {
    // Reading a score also enrols: an absent uid is stored at 1500, and a present one keeps what
    // it has.
    return ladder.scores.try_emplace(uid, startingScore).first->second;
}

std::vector<Amount> ranked(CrossLadder& ladder) {
    std::vector<Amount> order;
    for (const auto& [uid, score] : ladder.scores) order.push_back(uid);
    // The map yields uids in ascending order and the sort is stable, so of two equal scores the
    // lower uid ranks higher.
    std::ranges::stable_sort(order,
                             [&ladder](Amount a, Amount b) { return ladder.scores[a] > ladder.scores[b]; });
    return order;
}

Amount rankOf(CrossLadder& ladder, Amount uid) {
    const std::vector<Amount> order = ranked(ladder);
    // Ranks count from 1. A uid without a score is not found and gets the place after the last, 11
    // on a ladder of ten.
    return std::ranges::find(order, uid) - order.begin() + 1;
}

Amount serverOf(const CrossLadder& ladder, Amount uid) {
    const auto found = ladder.servers.find(uid);
    return found == ladder.servers.end() ? ownServer : found->second;
}

Json entryOf(Realm& realm, CrossLadder& ladder, Amount uid) {
    const Player& player = realm.world.players.at(uid);
    const Guild* guild = guildOf(realm, player);
    // A braced list is evaluated from left to right, so scoreOf enrols a missing player before
    // rankOf sorts the ladder.
    return {{"uid", uid},
            {"uname", player.uname},
            {"ulv", player.ulv},
            {"ujob", player.ujob},
            {"sex", player.sex},
            {"sid", serverOf(ladder, uid)},
            {"cname", guild ? guild->cname : ""},
            {"zhanli", power(realm, player)},
            {"score", scoreOf(ladder, uid)},
            {"index", rankOf(ladder, uid)}};
}

/// As the arena counts it: the gain of a win against that score and level.
Amount gainOf(Amount own, int ownLevel, Amount theirs, int theirLevel) {
    // A level gap beyond five counts as five. With equal scores the share is 0.5: equal levels
    // give 16, and an opponent five levels higher gives 28.45, rounded up to 29.
    const int d = std::clamp(theirLevel - ownLevel, -5, 5);
    const double share = 1 - 1 / (1 + std::pow(10.0, static_cast<double>(theirs - own) / 400));
    return static_cast<Amount>(std::ceil(32 * std::pow(10.0, d / 20.0) * share));
}

std::string crossTimeText(double now) {
    // The zone's hours are added first, so gmtime_r yields local clock time whatever zone the host
    // runs in.
    const auto local = static_cast<std::time_t>(now) + Realm::timeZone * 3600;
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m-%d %H:%M", &parts);
    return text;
}

/// Two heroes of other servers have attacked a player who comes for the first time.
CrossDefences& defencesOf(Call& call, CrossLadder& ladder) {
    CrossDefences& mine = stateOf<CrossDefences>(call.player);
    if (std::exchange(mine.started, true)) return mine;
    // This order is taken before the fights and does not enrol the player. If nothing has asked
    // for their score yet, newrank below is one past the end of the ladder.
    const std::vector<Amount> order = ranked(ladder);
    for (std::size_t at = 0; at < std::min<std::size_t>(2, order.size()); ++at) {
        const Player& attacker = call.realm.world.players.at(order[at]);
        // The player is the first side, so result 1 means that the attack was beaten off.
        const Fight fought = fight(call.realm.tables, call.realm.world.dice,
                                   partyOf(call.realm, call.player, call.player.pvpskill),
                                   partyOf(call.realm, attacker, attacker.pvpskill));
        const std::string logid = std::to_string(at + 1);
        mine.logs[logid] = singleFightReply("cbReplay", fought);
        mine.defences.push_back({{"ulv", attacker.ulv},
                                 {"ujob", attacker.ujob},
                                 {"uname", attacker.uname},
                                 {"sex", attacker.sex},
                                 {"puid", attacker.uid},
                                 {"sid", serverOf(ladder, attacker.uid)},
                                 {"result", fought.isWon() ? 1 : 0},
                                 {"logid", logid},
                                 {"time", crossTimeText(call.realm.now())},
                                 {"score", 0},
                                 {"newrank", rankOf(ladder, call.player.uid)}});
    }
    return mine;
}

Json arenaList(Call& call) {
    CrossLadder& ladder = ladderOf(call.realm);
    defencesOf(call, ladder);
    // This call enrols a newcomer, which is why the loop below has to leave out the player's own
    // uid.
    const Amount own = scoreOf(ladder, call.player.uid);
    std::vector<std::pair<Amount, Amount>> near;
    for (const auto& [uid, score] : ladder.scores) {
        if (uid != call.player.uid) near.emplace_back(std::abs(score - own), uid);
    }
    // Pairs sort by distance, then by uid. For a score of 1500 the ladder scores 1200, 1360, 1520
    // and 1680 come out as 1520, 1360, 1680, 1200.
    std::ranges::sort(near);
    Json opponents = Json::array();
    for (std::size_t at = 0; at < std::min<std::size_t>(crossOpponentCount, near.size()); ++at)
        opponents.push_back(entryOf(call.realm, ladder, near[at].second));
    Json my = entryOf(call.realm, ladder, call.player.uid);
    my["times"] = crossFreeChallenges - call.player.today["cbpvp"];
    my["honor"] = call.player.items[crossHonour];
    return success(opponents, my);
}

Json crossChallenge(Call& call) {
    CrossLadder& ladder = ladderOf(call.realm);
    const Amount uid = call.args.amount(0);
    require(uid != call.player.uid && ladder.scores.contains(uid), "对手不存在");
    require(call.player.today["cbpvp"] < crossFreeChallenges, "剩余挑战次数不足");
    // The attempt is counted before the fight, so a defeat or a draw uses one up too.
    ++call.player.today["cbpvp"];
    const Player& other = call.realm.world.players.at(uid);
    const Fight fought = fight(call.realm.tables, call.realm.world.dice,
                               partyOf(call.realm, call.player, call.player.pvpskill),
                               partyOf(call.realm, other, other.pvpskill));
    const Amount own = scoreOf(ladder, call.player.uid), theirs = scoreOf(ladder, uid);
    // A win moves the full gain and a defeat half of what the opponent would have gained, cut
    // toward zero. At equal scores and levels that is +16 or -8; a draw moves nothing.
    const Amount change = fought.isWon() ? gainOf(own, call.player.ulv, theirs, other.ulv)
                          : fought.outcome == Outcome::Lost
                              ? -gainOf(theirs, other.ulv, own, call.player.ulv) / 2
                              : 0;
    // The opponent's score moves by the opposite amount. Each side stops at zero on its own, so 3
    // against 3 after a defeat becomes 0 and 11.
    ladder.scores[call.player.uid] = std::max<Amount>(0, own + change);
    ladder.scores[uid] = std::max<Amount>(0, theirs - change);
    return singleFightReply("doCbPvp", fought);
}

Json crossRanking(Call& call) {
    CrossLadder& ladder = ladderOf(call.realm);
    Json list = Json::array();
    // Listing does not enrol the caller, who appears only once something has asked for their
    // score.
    for (const Amount uid : ranked(ladder)) {
        if (std::ssize(list) < topCount) list.push_back(entryOf(call.realm, ladder, uid));
    }
    return success(list);
}

Json crossDefences(Call& call) {
    return success(Json(defencesOf(call, ladderOf(call.realm)).defences));
}

Json crossReplay(Call& call) {
    // Going through defencesOf makes the logs exist even when a replay is the first thing the
    // player asks for.
    const CrossDefences& mine = defencesOf(call, ladderOf(call.realm));
    const auto found = mine.logs.find(call.args.text(0));
    require(found != mine.logs.end(), "录像不存在");
    return found->second;
}

/// A good by its item. The server gives what the good is worth, a stone for every level of the player, and
/// names the honour that it took after the goods.
Json buy(Call& call) {
    const int itemid = call.args.integer(0);
    // The price map doubles as the list of what may be bought: an item without a price is refused.
    const auto price = prices.find(itemid);
    require(price != prices.end(), "商品不存在");
    require(call.player.items[crossHonour] >= price->second, "荣誉值不足");
    constexpr int stone = 3;
    const Amount count = itemid == stone ? call.player.ulv : 1;
    call.player.items[crossHonour] -= price->second;
    grant(call.realm, call.player, {{itemid, count}});
    return success(Json{{"itemid", itemid}, {"count", count}}, price->second);
}

} // namespace

// The names doCbPvp and cbReplay are also passed to singleFightReply above, so the two places have
// to change together.
void addGuildCross(Handlers& handlers) {
    handlers.player["getCbList"] = arenaList;
    handlers.player["doCbPvp"] = crossChallenge;
    handlers.player["getCbRand"] = crossRanking;
    handlers.player["getCbistoryList"] = crossDefences;
    handlers.player["cbReplay"] = crossReplay;
    handlers.player["buyHonorShop"] = buy;
}

} // namespace sandbox
