/*
 * Lets all players wear down one chain of bosses, whose state is shared by the whole realm. The
 * boss that stands is numbered from 1 by state.id, and its damage carries over from fight to fight
 * until it falls and the next one starts. Fighting, rankings, the list and the player's own
 * standing first run catchUp, so that the computer players' due fights are counted. Each fight,
 * theirs or a player's, goes through fightBoss, which alone moves the chain on.
 */
#include <algorithm>

#include "sandbox/features/features.h"
#include "sandbox/fight.h"
#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/standings.h"

namespace sandbox {
namespace {

/// A world boss lasts through many fights of many players.
constexpr double lifeFactor = 6;
/// Its picture is that of a late campaign boss.
constexpr int firstPictureMap = 90;
constexpr std::size_t fightsKept = 20, bossListLength = 20;
/// At most this many computer fights are caught up at once.
constexpr int catchUpAtMost = 12;

WorldBossState& bossOf(Realm& realm) {
    return stateOf<WorldBossState>(realm.world);
}

bool allKilled(const WorldBossState& state) {
    // With five bosses the ids run from 1 to 5, and 6 means that none is left.
    return state.id > static_cast<int>(state.bosses.size());
}

Fighter standingBoss(const Realm& realm, const WorldBossState& state) {
    // Callers must have ruled out allKilled, for past the end of the chain at() throws.
    const WorldBossState::Boss& chain = state.bosses.at(static_cast<std::size_t>(state.id - 1));
    Fighter fighter = boss(realm.tables.row("cfg_boss", "mid", firstPictureMap + state.id), chain.lv,
                           static_cast<double>(chain.zhanli));
    fighter.name = chain.name;
    fighter.stats[stat::life] *= lifeFactor;
    // Damage of earlier fights is put in as life already lost, so a fight begins where the last
    // one ended.
    fighter.lifeLost = state.damageTaken;
    return fighter;
}

/// One fight of a player against the boss that stands, at `when`, and what it took from the boss.
std::pair<Fight, Amount> fightBoss(Realm& realm, const Player& player, double when) {
    WorldBossState& state = bossOf(realm);
    const Fighter target = standingBoss(realm, state);
    const Fight fought =
        fight(realm.tables, realm.world.dice, partyOf(realm, player, player.pvbskill), {target});
    // The target came in with old damage, so only the difference counts: from 5000 to 7300 lost is
    // 2300. A drop in lost life counts as 0.
    const Amount damage = std::max<Amount>(0, fought.after[1].at(0).lifeLost - target.lifeLost);
    Amount& best = state.best[player.uid];
    best = std::max(best, damage);
    // Logged before the boss can advance below, so that the entry names the boss that was fought.
    state.fights.push_back({.uid = player.uid,
                            .uname = player.uname,
                            .boss = state.id,
                            .damage = damage,
                            .ts = when,
                            .logid = ++state.lastLogid,
                            .replay = singleFightReply("pvwbReplay", fought)});
    if (state.fights.size() > fightsKept) state.fights.erase(state.fights.begin());
    state.damageTaken += damage;
    if (fought.isWon()) {
        // The next boss starts unhurt; damage beyond the last one's life is not passed on.
        ++state.id;
        state.damageTaken = 0;
    }
    return {fought, damage};
}

/// The computer players fight the boss on the sandbox's clock.
void catchUp(Realm& realm) {
    WorldBossState& state = bossOf(realm);
    std::vector<const Player*> computers;
    // A computer player is one with no account that already has a job.
    for (const auto& [uid, player] : realm.world.players)
        if (player.account.empty() && player.ujob != 0) computers.push_back(&player);
    // After a long while, the latest of the fights that it would have held.
    state.lastComputerFight =
        std::max(state.lastComputerFight, realm.now() - catchUpAtMost * state.fightEvery);
    // With a fight due every 600 and a gap of 10000, the start is moved up to 7200 ago, and the 12
    // fights then reach the present. No computer players, or an interval of 0, means no fights.
    for (int fought = 0; fought < catchUpAtMost && !computers.empty() && state.fightEvery > 0 &&
                         realm.now() >= state.lastComputerFight + state.fightEvery;
         ++fought) {
        // The clock moves on even when every boss is down, and each fight is dated to when it was
        // due, not to this call.
        state.lastComputerFight += state.fightEvery;
        if (!allKilled(state)) fightBoss(realm, *realm.world.dice.pick(computers), state.lastComputerFight);
    }
}

Amount rankOf(const WorldBossState& state, Amount uid) {
    const auto own = state.best.find(uid);
    if (own == state.best.end() || own->second == 0) return 0;
    // Counts those strictly better, so equals share a rank: 900, 700, 700 and 500 rank 1, 2, 2 and
    // 4. Rank 0 means no damage yet.
    return 1 +
           std::ranges::count_if(state.best, [&own](const auto& each) { return each.second > own->second; });
}

Json myBossInfo(Call& call) {
    catchUp(call.realm);
    const WorldBossState& state = bossOf(call.realm);
    const auto own = state.best.find(call.player.uid);
    const Json standing = {{"score", own == state.best.end() ? 0 : own->second},
                           {"index", rankOf(state, call.player.uid)}};
    // When all are down, the id past the last boss goes out with level and power 0.
    Json boss = {{"id", state.id}, {"lv", 0}, {"zhanli", 0}};
    if (!allKilled(state)) {
        const auto& chain = state.bosses.at(static_cast<std::size_t>(state.id - 1));
        boss.update(Json{{"lv", chain.lv}, {"zhanli", chain.zhanli}});
    }
    return success(standing, boss);
}

Json fightWorldBoss(Call& call) {
    catchUp(call.realm);
    // Asked after catching up, because a computer player may just have felled the last boss.
    require(!allKilled(bossOf(call.realm)), "世界BOSS已全部被击杀");
    const auto [fought, damage] = fightBoss(call.realm, call.player, call.realm.now());
    Prize prize;
    // Damage of 2300 pays 330 coins, and a fight without damage still pays 100.
    prize.award(call.realm, call.player, {{item::coins, damage / 10 + 100}});
    return singleFightReply("pvWb", fought, prize);
}

/// The best damage of each player, greatest first.
Json damageRanking(Call& call) {
    catchUp(call.realm);
    // Sorted as a copy, since the shared records are keyed by uid. The stable sort leaves equal
    // scores in the order of those records.
    std::vector<std::pair<Amount, Amount>> best(bossOf(call.realm).best.begin(),
                                                bossOf(call.realm).best.end());
    std::ranges::stable_sort(best, std::greater{}, &std::pair<Amount, Amount>::second);
    Json list = Json::array();
    for (const auto& [uid, damage] : best) {
        const auto player = call.realm.world.players.find(uid);
        // Passed over before the length is tested, so unknown players and zero scores take up none
        // of the 20 places.
        if (player == call.realm.world.players.end() || damage == 0) continue;
        if (list.size() == bossListLength) break;
        const Player& who = player->second;
        list.push_back({{"uid", uid},
                        {"ujob", who.ujob},
                        {"sex", who.sex},
                        {"ulv", who.ulv},
                        {"uname", who.uname},
                        {"score", damage},
                        {"zhanli", power(call.realm, who)}});
    }
    return success(list);
}

Json fightList(Call& call) {
    catchUp(call.realm);
    Json list = Json::array();
    const auto& fights = bossOf(call.realm).fights;
    // New fights are added at the end, so walking backwards lists the latest first.
    for (auto each = fights.rbegin(); each != fights.rend(); ++each)
        list.push_back({{"uid", each->uid},
                        {"uname", each->uname},
                        {"id", each->boss},
                        {"score", each->damage},
                        {"ts", each->ts},
                        {"logid", each->logid}});
    return success(list);
}

/// A fight of the list, as it was fought.
Json fightReplay(Call& call) {
    // Does not catch up first, so asking for a replay cannot itself push that fight out of the 20
    // kept. A kept fight with a null replay is refused like one that is gone.
    for (const auto& each : bossOf(call.realm).fights)
        if (each.logid == call.args.amount(0) && !each.replay.is_null()) return each.replay;
    throw Refusal("录像已过期");
}

} // namespace

void addWorldBoss(Handlers& handlers) {
    handlers.player["getMyBossInfo"] = myBossInfo;
    handlers.player["pvWb"] = fightWorldBoss;
    handlers.player["getPvwbRand"] = damageRanking;
    handlers.player["getPvwbList"] = fightList;
    handlers.player["pvwbReplay"] = fightReplay;
}

} // namespace sandbox
