/*
 * Keeps the world's prisoners, ransoms and bounties, and plays the part of the computer players in
 * them. Nothing runs on a timer: prisonsOf catches up with the clock whenever it is called, first
 * seeding a new player, then settling offers, then letting computer players raid or ask. The two
 * functions that report to the player go through it, so even reading changes the state. All
 * captures share one list, which can lose entries at a settling, so a reference to a capture
 * should not be kept across calls.
 */
#include "sandbox/rules/prisons.h"

#include <ctime>

#include "sandbox/rules.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {
namespace {

constexpr int fragments = 55;

bool isComputer(const Player& player) {
    return player.account.empty();
}

/// Computer players with a home on the map, in the order of their ids.
std::vector<Player*> computersWithHomes(Realm& realm, Amount besides) {
    std::vector<Player*> found;
    for (auto& [uid, player] : realm.world.players)
        if (uid != besides && isComputer(player) && world::homeOf(realm, uid)) found.push_back(&player);
    return found;
}

// Goes through the captures of the whole world, not just those of the player who looks.
void settle(Realm& realm, Prisons& prisons) {
    const double now = realm.now();
    std::erase_if(prisons.captures, [&](Capture& capture) {
        if (capture.offer != 1) return false;
        auto captor = realm.world.players.find(capture.captor);
        const bool answers = captor != realm.world.players.end() && isComputer(captor->second);
        // A computer captor always accepts: once its answer is due the capture is removed and the
        // fragments are not returned. This is checked before the lapse, so an answer that was due
        // wins when both times have passed. An answerAt of 0 means that no answer is planned.
        if (answers && capture.answerAt > 0 && capture.answerAt <= now) return true;
        if (capture.offerUntil <= now) {
            // A lapsed offer gives the owner's fragments back.
            capture.offer = 0;
            auto owner = realm.world.players.find(capture.owner);
            if (owner != realm.world.players.end()) owner->second.items[fragments] += capture.cost;
        }
        return false;
    });
}

void seed(Realm& realm, Player& player, Prisons& prisons) {
    PrisonSeed& seeded = stateOf<PrisonSeed>(player);
    // A player without a standing home is not marked, so the seeding is tried again at the next
    // look.
    if (seeded.seeded || !standingHome(realm, player)) return;
    // Marked before the computer players are counted: with fewer than three of them the opening
    // captures are skipped for good, yet the times for raids and ransoms are set.
    seeded.seeded = true;
    seeded.nextRaid = realm.now() + raidEvery;
    seeded.nextAsk = realm.now() + askEvery;
    const auto computers = computersWithHomes(realm, player.uid);
    if (computers.size() < 3) return;
    static const char* const theirs[] = {"铁壁·岩", "疾风·羽", "暗影·刃"};
    static const char* const mine[] = {"烈焰·炎", "寒霜·雪"};
    for (int index = 0; index < 3; ++index) {
        Capture& held =
            takePrisoner(realm, player, *computers[index], theirs[index], index % 3 + 1, index + 2);
        if (index == 0) {
            held.offer = 1;
            held.cost = 300;
            // The offer looks an hour old, so 25200 of the 28800 seconds remain.
            held.offerUntil = realm.now() + ransomWait - 3600;
        }
    }
    for (int index = 0; index < 2; ++index) {
        // Prefers captors who did not just lose a mercenary to the player. With five computer
        // players these are the fourth and fifth; with only three, the first two serve again.
        Capture& lost = takePrisoner(realm, *computers[index + 3 < std::ssize(computers) ? index + 3 : index],
                                     player, mine[index], index + 1, index + 3);
        lost.cost = 100 * lost.quality;
    }
    const Player& poster = *computers[1];
    prisons.bounties.push_back({computers[0]->uid, poster.uid, 800, timeOfDay(realm.now() - 7200)});
    prisons.bounties.push_back({computers[2]->uid, computers[0]->uid, 500, timeOfDay(realm.now() - 3600)});
}

/// One computer player takes one of the player's mercenaries.
void raid(Realm& realm, Player& player, Prisons& prisons) {
    // Counts the player's lost mercenaries whoever holds them, so those taken by people also hold
    // back the raids.
    const auto taken = std::ranges::count(prisons.captures, player.uid, &Capture::owner);
    const auto computers = computersWithHomes(realm, player.uid);
    if (computers.empty() || static_cast<std::size_t>(taken) >= mostTaken) return;
    static const char* const names[] = {"苍狼·烈", "孤影·月", "碎石·锤", "流云·歌", "赤焰·锋"};
    // The next capture's number picks captor, name, job and quality, so they vary without dice. It
    // is copied before takePrisoner moves the counter on. For 900001 the name is the second, the
    // job 2 and the quality 3, which makes the cost 300.
    const auto turn = static_cast<std::size_t>(prisons.nextPid);
    Capture& lost =
        takePrisoner(realm, *computers[turn % computers.size()], player, names[turn % std::size(names)],
                     static_cast<int>(turn % 3) + 1, static_cast<int>(turn % 4) + 2);
    lost.cost = 100 * lost.quality;
}

/// The owner of one of the player's prisoners, a computer player, offers a ransom for it.
void askRansom(Realm& realm, Player& player, Prisons& prisons) {
    for (Capture& capture : prisons.captures) {
        // A refused offer is not 0 either, so that prisoner is not asked for again.
        if (capture.captor != player.uid || capture.offer != 0) continue;
        const auto owner = realm.world.players.find(capture.owner);
        if (owner == realm.world.players.end() || !isComputer(owner->second)) continue;
        capture.offer = 1;
        capture.cost = 100 * capture.quality;
        capture.offerUntil = realm.now() + ransomWait;
        // One request at a time; the next waits for another askEvery.
        return;
    }
}

/// What the computer players have done to the player since the last look.
void computersAct(Realm& realm, Player& player, Prisons& prisons) {
    PrisonSeed& seeded = stateOf<PrisonSeed>(player);
    if (!seeded.seeded || isComputer(player)) return;
    const double now = realm.now();
    if (seeded.nextRaid > 0 && seeded.nextRaid <= now) {
        // Counted from now and not from the missed time, so a player back after 40 hours meets one
        // raid instead of three. The turn is spent even if no home stands to be raided.
        seeded.nextRaid = now + raidEvery;
        if (standingHome(realm, player)) raid(realm, player, prisons);
    }
    if (seeded.nextAsk > 0 && seeded.nextAsk <= now) {
        seeded.nextAsk = now + askEvery;
        askRansom(realm, player, prisons);
    }
}

} // namespace

std::string timeOfDay(double now) {
    // The shift to the game's time zone is added by hand and the result formatted as UTC, so the
    // text does not depend on the machine's own zone.
    const auto local = static_cast<std::time_t>(now) + Realm::timeZone * 3600;
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m-%d %H:%M", &parts);
    return text;
}

Prisons& prisonsOf(Realm& realm, Player& player) {
    Prisons& prisons = stateOf<Prisons>(realm.world);
    // Settling comes before the computer players act, so an offer that has just lapsed can be made
    // again in the same look.
    seed(realm, player, prisons);
    settle(realm, prisons);
    computersAct(realm, player, prisons);
    return prisons;
}

// Adds a capture with made-up gear; the owner's own partners are not touched. The reference points
// into the world's list and holds only until a capture is added or removed.
Capture& takePrisoner(Realm& realm, Player& captor, Player& owner, const std::string& name, int job,
                      int quality) {
    Prisons& prisons = stateOf<Prisons>(realm.world);
    // Strength follows from quality and job: quality 3 and job 2 give loyalty 90 and zhanli 15074.
    Capture capture{.pid = prisons.nextPid++,
                    .captor = captor.uid,
                    .owner = owner.uid,
                    .name = name,
                    .mainp = job,
                    .quality = quality,
                    .loyalty = 60 + 10 * quality,
                    .zhanli = 5000 * quality + 37 * job,
                    .skill = std::to_string(firstSkillId(job, 1)) + "," + std::to_string(plainAttack(job)),
                    .time = timeOfDay(realm.now())};
    // A weapon, a helmet and a ring on each hand.
    constexpr int weapon = 1, helmet = 2, ring = 7;
    for (const auto& [etype, pair] : {std::pair{weapon, 1}, {helmet, 1}, {ring, 1}, {ring, 2}}) {
        // Quality sets the gear's level, but its star stops at 4: quality 5 wears pieces of level
        // 50 and star 4.
        Piece piece = rollPiece(realm, 10 * quality, std::min(quality, 4), job, etype);
        piece.uid = owner.uid;
        // The pieces name the prisoner as wearer, as a partner's pieces name the partner. They
        // live only in the capture and are not added to the owner's pieces.
        piece.euser = capture.pid;
        piece.euser2 = pair;
        capture.equip.push_back(Json(piece));
    }
    prisons.captures.push_back(std::move(capture));
    // The local capture has been moved from, so the stored one is returned.
    return prisons.captures.back();
}

Json prisonKinds(Realm& realm, Player& player) {
    bool lost = false, held = false, asked = false;
    // The whole list is scanned, since the player may be owner in one capture and captor in
    // another. The numbers come out in rising order, each at most once.
    for (const Capture& capture : prisonsOf(realm, player).captures) {
        lost = lost || capture.owner == player.uid;
        held = held || capture.captor == player.uid;
        asked = asked || (capture.captor == player.uid && capture.offer == 1);
    }
    Json kinds = Json::array();
    if (lost) kinds.push_back(1);
    if (held) kinds.push_back(2);
    if (asked) kinds.push_back(3);
    return kinds;
}

Json bountiesOn(Realm& realm, Player& player) {
    Json list = Json::array();
    // Several bounties on the same player stay separate entries and are not added up.
    for (const Bounty& bounty : prisonsOf(realm, player).bounties)
        if (bounty.puid == player.uid) list.push_back({{"puid", bounty.puid}, {"count", bounty.count}});
    return list;
}

} // namespace sandbox
