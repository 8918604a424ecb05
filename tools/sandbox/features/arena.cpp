/*
 * Serves the arena's queries: opponents, challenges, ranking, and the defences with their replays.
 * Nothing runs in the background; settle() catches up when the player looks, first mailing the
 * rewards that have come due and then fighting the attacks that fell in the meantime. Scores
 * belong to the realm's ladder, shared by all players, while Standing holds what is the player's
 * own. Fights on both sides shift the two scores by opposite amounts.
 */
#include <algorithm>

#include "sandbox/features/features.h"
#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/arena.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/mailbox.h"

// The arena: heroes near the player's score on offer, and computer players who attack the player on their
// own.
namespace sandbox {
namespace {

using namespace arena;

// The values of reputation and box are item ids, used in the mails and in the awards shown to the
// client.
constexpr int freeChallenges = 5, opponentCount = 5, reputation = 8, box = 31, arenaMail = 6;
/// A computer player attacks every two hours of the clock, at most a few times while the player is away.
constexpr double attackPause = 7200;
// These bound the catching up after a long absence and the length of the defence list.
constexpr int mostAttacks = 3, mostCycleMails = 6, keptDefences = 20;

/// What the player has of the arena: the defences to replay, and the cycle and season last rewarded.
struct Standing {
    static constexpr const char* key = "arena";
    // The value -1 means not seen yet: the first visit only notes the current cycle and season and
    // pays nothing for the past.
    Amount cycle = -1, season = -1;
    // The time up to which attacks have been dealt with; 0 before the first visit.
    double lastAttack = 0;
    std::vector<Json> defences;
    // Replays by logid, one for each entry of defences. Whatever removes an entry must remove its
    // log too.
    std::map<std::string, Json> logs;
    // Only counts up, so the id of a removed replay never leads to another fight.
    Amount nextLog = 1;
};
SANDBOX_FIELDS(Standing, cycle, season, lastAttack, defences, logs, nextLog)

int challengesLeft(Player& player) {
    return freeChallenges - player.today["pvp"];
}

std::string guildName(Realm& realm, const Player& player) {
    const Guild* guild = guildOf(realm, player);
    return guild ? guild->cname : "";
}

// Cycles are numbered from time 0, and a moment exactly on a boundary belongs to the new cycle.
Amount cycleOf(double now) {
    return static_cast<Amount>(now / cycleSeconds);
}

// Builds the "id|count" pairs of a mail, parted by commas: 120 reputation and 2 boxes give
// "8|120,31|2". With no boxes the second pair is left out.
std::string itemsText(Amount score, double now) {
    const auto [gained, boxes] = tierAwards(tierOf(score, now));
    std::string text = std::to_string(reputation) + "|" + std::to_string(gained);
    if (boxes > 0) text += "," + std::to_string(box) + "|" + std::to_string(boxes);
    return text;
}

void sendRewards(Call& call, Standing& mine) {
    const double now = call.realm.now();
    const Amount cycle = cycleOf(now);
    if (mine.cycle >= 0) {
        // Pays finished cycles only. Last seen in cycle 10 and now in 13, the player gets mails
        // for 10, 11 and 12. After a long absence only the newest six are paid. Each uses the
        // score as it is now, with the tier worked out for the start of that cycle.
        for (Amount each = std::max(mine.cycle, cycle - mostCycleMails); each < cycle; ++each)
            sendMail(call.realm, call.player, arenaMail, "竞技场", "竞技场周期奖励",
                     {{"items", itemsText(scoreOf(call.realm, call.player.uid), each * cycleSeconds)}});
    }
    // Moving this on is what keeps a second look in the same cycle from paying again.
    mine.cycle = cycle;
    Ladder& ladder = currentLadder(call.realm);
    const auto final = ladder.finalRanks.find(call.player.uid);
    // Pays once, by the ladder's final ranks, even if several seasons have gone by. A player who
    // has no final rank gets no mail.
    if (mine.season >= 0 && mine.season < ladder.season && final != ladder.finalRanks.end()) {
        const Amount rank = final->second;
        // Rank 3 still gets 200, rank 4 gets 120, and rank 11 and below get 80.
        const Amount gained = rank <= 1 ? 300 : rank <= 3 ? 200 : rank <= 10 ? 120 : 80;
        sendMail(call.realm, call.player, arenaMail, "竞技场",
                 "竞技场赛季奖励 第" + std::to_string(rank) + "名",
                 {{"items", std::to_string(reputation) + "|" + std::to_string(gained)}});
    }
    mine.season = ladder.season;
}

/// Everything about a fight for the defence list, and its log for the replay.
void noteDefence(Standing& mine, const Player& attacker, const Fight& fought, Amount change, double when) {
    const std::string logid = std::to_string(mine.nextLog++);
    // Stored as the finished reply, so that replay() can return it unchanged.
    mine.logs[logid] = singleFightReply("pvpReplay", fought);
    // Seen from the defender, who is the first party in the fight: 1 held, 0 lost, 2 neither. The
    // entry's score is only the size of the change, so the direction has to come from this.
    const int result = fought.outcome == Outcome::Won ? 1 : fought.outcome == Outcome::Lost ? 0 : 2;
    // Made apart: inserted as a brace list, its pairs would each become an entry.
    Json entry = {
        {"uinfo",
         {{"ulv", attacker.ulv}, {"ujob", attacker.ujob}, {"uname", attacker.uname}, {"sex", attacker.sex}}},
        {"puid", attacker.uid},
        {"result", result},
        {"logid", logid},
        {"time", clockText(when)},
        {"score", std::abs(change)}};
    // Newest first, which leaves the oldest at the back for the trimming below.
    mine.defences.insert(mine.defences.begin(), std::move(entry));
    while (std::ssize(mine.defences) > keptDefences) {
        // The log goes first, as its id is read from the entry about to be removed.
        mine.logs.erase(mine.defences.back()["logid"].get<std::string>());
        mine.defences.pop_back();
    }
}

// The players closest in score, without the player. Pairs sort by distance and then by uid: with a
// score of 1000, uid 5 at 1010 comes before uid 7 at 990. A short ladder gives fewer than count.
std::vector<Amount> nearest(Call& call, std::size_t count) {
    const Amount own = scoreOf(call.realm, call.player.uid);
    std::vector<std::pair<Amount, Amount>> others;
    for (const Amount uid : ladderOrder(call.realm)) {
        if (uid != call.player.uid) others.emplace_back(std::abs(scoreOf(call.realm, uid) - own), uid);
    }
    std::ranges::sort(others);
    std::vector<Amount> chosen;
    for (const auto& [distance, uid] : others) {
        if (chosen.size() < count) chosen.push_back(uid);
    }
    return chosen;
}

/// The computer players near the player's score attack while the player is away.
void suffer(Call& call, Standing& mine) {
    const double now = call.realm.now();
    // The player has stood on the ladder for a while before first looking: its last attacks are on record.
    if (mine.lastAttack <= 0) mine.lastAttack = now - mostAttacks * attackPause;
    // Each step is one attack that has fallen due. On a first visit lastAttack lies three pauses
    // back, which gives three attacks.
    for (int attacks = 0; mine.lastAttack + attackPause <= now; mine.lastAttack += attackPause) {
        if (++attacks > mostAttacks) {
            // Drops the rest of the backlog. After ten hours five attacks are due: three are
            // fought, dated 2, 4 and 6 hours after the last one, and the clock then jumps to now.
            // The break skips the loop's own step, so now stays as set.
            mine.lastAttack = now;
            break;
        }
        // Chosen anew for every attack, since the one before has changed the scores.
        std::vector<Amount> computers;
        for (const Amount uid : nearest(call, opponentCount)) {
            // An empty account marks a computer player. Others among the nearest are passed over,
            // not replaced by someone further away.
            if (call.realm.world.players.at(uid).account.empty()) computers.push_back(uid);
        }
        // The dice need at least one choice. Because lastAttack is not moved, the attack stays due
        // for the next visit.
        if (computers.empty()) return;
        Player& attacker = call.realm.world.players.at(call.realm.world.dice.pick(computers));
        const Fight fought = fight(call.realm.tables, call.realm.world.dice,
                                   partyOf(call.realm, call.player, call.player.pvpskill),
                                   partyOf(call.realm, attacker, attacker.pvpskill));
        const Amount own = scoreOf(call.realm, call.player.uid), theirs = scoreOf(call.realm, attacker.uid);
        const Stakes stakes = stakesOf(own, call.player.ulv, theirs, attacker.ulv);
        // Holding off an attack earns half of what winning a challenge would, rounded down: a gain
        // of 15 gives 7. A defeat costs the full loss, and any other outcome changes nothing.
        const Amount change = fought.isWon()                    ? stakes.gain / 2
                              : fought.outcome == Outcome::Lost ? -stakes.loss
                                                                : 0;
        setScore(call.realm, call.player.uid, own + change);
        setScore(call.realm, attacker.uid, theirs - change);
        // Dated when the attack fell due, not when the player looked.
        noteDefence(mine, attacker, fought, change, mine.lastAttack + attackPause);
    }
}

// Rewards come before attacks, so that defeats found on this visit do not lower the score by which
// past cycles are paid. Calling it again at the same moment adds nothing.
Standing& settle(Call& call) {
    Standing& mine = stateOf<Standing>(call.player);
    sendRewards(call, mine);
    suffer(call, mine);
    return mine;
}

// The uid must belong to a player in the world, as at() throws otherwise.
Json heroEntry(Call& call, Amount uid) {
    const Player& player = call.realm.world.players.at(uid);
    return {{"uid", uid},
            {"uname", player.uname},
            {"cname", guildName(call.realm, player)},
            {"ujob", player.ujob},
            {"sex", player.sex},
            {"ulv", player.ulv},
            {"zhanli", power(call.realm, player)},
            {"index", rankOf(call.realm, uid)},
            {"score", scoreOf(call.realm, uid)}};
}

Json seasonRecord(double now) {
    const Amount season = seasonOf(now);
    const auto intoSeason = static_cast<Amount>(now) - season * seasonSeconds;
    // Stages 0, 1 and 2 each start one tierSeconds after the other; the last one runs to the end
    // of the season.
    const Amount stage = std::min<Amount>(intoSeason / tierSeconds, 2);
    // On a cycle's boundary tsleft is a whole cycle, not 0. Halfway through stage 1, opents is
    // half of tierSeconds; in the last stage it is 0, as no further stage opens.
    return {{"tsleft", cycleSeconds - static_cast<Amount>(now) % cycleSeconds},
            {"open", stage},
            {"opents", stage < 2 ? tierSeconds - intoSeason % tierSeconds : 0},
            {"pvpend", seasonSeconds - intoSeason}};
}

Json arenaInfo(Call& call) {
    // Comes first so that the score, rank and opponents below already include the attacks just
    // fought.
    settle(call);
    const double now = call.realm.now();
    const Amount uid = call.player.uid, score = scoreOf(call.realm, uid);
    Json opponents = Json::array();
    for (const Amount each : nearest(call, opponentCount)) opponents.push_back(heroEntry(call, each));
    const auto [gained, boxes] = tierAwards(tierOf(score, now));
    // What the present score would earn. Unlike in the mails, the box is listed even when its
    // count is 0.
    const Json awards =
        Json::array({{{"itemid", reputation}, {"count", gained}}, {{"itemid", box}, {"count", boxes}}});
    return success(opponents,
                   Json{{"times", challengesLeft(call.player)},
                        {"score", score},
                        {"index", rankOf(call.realm, uid)},
                        {"zhanli", power(call.realm, call.player)},
                        {"ulv", call.player.ulv},
                        {"awards", awards}},
                   seasonRecord(now));
}

Json challenge(Call& call) {
    settle(call);
    const Amount uid = call.args.amount(0);
    const auto found = call.realm.world.players.find(uid);
    // The test against end() must stand before the look at ujob, which reads through the iterator.
    // A player whose ujob is 0 counts as missing.
    require(uid != call.player.uid && found != call.realm.world.players.end() && found->second.ujob != 0,
            "对手不存在");
    require(challengesLeft(call.player) > 0, "剩余挑战次数不足");
    // Counted before the fight and whatever its outcome, but only once both checks have passed.
    ++call.player.today["pvp"];
    Player& other = found->second;
    const Fight fought = fight(call.realm.tables, call.realm.world.dice,
                               partyOf(call.realm, call.player, call.player.pvpskill),
                               partyOf(call.realm, other, other.pvpskill));
    const Amount own = scoreOf(call.realm, call.player.uid), theirs = scoreOf(call.realm, uid);
    const Stakes stakes = stakesOf(own, call.player.ulv, theirs, other.ulv);
    // A win brings the full gain here, against half for a defence. The fight is not added to the
    // opponent's defence list.
    const Amount change = fought.isWon() ? stakes.gain : fought.outcome == Outcome::Lost ? -stakes.loss : 0;
    setScore(call.realm, call.player.uid, own + change);
    setScore(call.realm, uid, theirs - change);
    return singleFightReply("pvp", fought);
}

Json ranking(Call& call) {
    Json list = Json::array();
    for (const Amount uid : ladderOrder(call.realm)) {
        if (list.size() < 20) list.push_back(heroEntry(call, uid));
    }
    return success(list);
}

Json defences(Call& call) {
    // Settling first puts attacks that have just fallen due into the list.
    return success(Json(settle(call).defences));
}

Json replay(Call& call) {
    // Does not settle: new attacks could push the very replay asked for out of the list. The same
    // goes for forget().
    const Standing& mine = stateOf<Standing>(call.player);
    const auto found = mine.logs.find(call.args.text(0));
    require(found != mine.logs.end(), "录像不存在");
    return found->second;
}

Json forget(Call& call) {
    Standing& mine = stateOf<Standing>(call.player);
    const std::string logid = call.args.text(0);
    const auto found = std::ranges::find_if(
        mine.defences, [&logid](const Json& entry) { return entry["logid"].get<std::string>() == logid; });
    require(found != mine.defences.end(), "录像不存在");
    // Entry and log go together, or the log would stay behind with no entry to trim it by.
    mine.defences.erase(found);
    mine.logs.erase(logid);
    return success();
}

Json lastSeason(Call& call) {
    return success(Json(currentLadder(call.realm).lastSeason));
}

} // namespace

// Of these, getPvp, pvp and getPvpHistoryList bring the player up to date first; the others answer
// from what is already there.
void addArena(Handlers& handlers) {
    handlers.player["getPvp"] = arenaInfo;
    handlers.player["pvp"] = challenge;
    handlers.player["getPvprank"] = ranking;
    handlers.player["getPvpHistoryList"] = defences;
    handlers.player["pvpReplay"] = replay;
    handlers.player["delPvpReplay"] = forget;
    handlers.player["getoldIndexInfo"] = lastSeason;
}

} // namespace sandbox
