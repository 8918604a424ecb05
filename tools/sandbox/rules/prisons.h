#pragma once

#include "sandbox/rules/homes.h"

/// Mercenaries taken prisoner in the territory war, the ransoms offered for them and the bounties that a
/// refusal brings. They belong to the world, for the captor and the owner see the same capture.
namespace sandbox {

struct Capture {
    Amount pid = 0;
    Amount captor = 0, owner = 0;
    /// The mercenary.
    std::string name;
    int mainp = 1, quality = 1;
    Amount loyalty = 100, zhanli = 0;
    std::string skill;
    /// When it was taken, as shown.
    std::string time;
    /// When it may be persuaded again.
    double persuadeAt = 0;
    /// 0 no ransom offered, 1 one waits for the captor, 2 the captor refused it.
    int offer = 0;
    /// The ransom in fragments.
    Amount cost = 0;
    /// When a waiting offer lapses; when a computer captor answers it.
    double offerUntil = 0, answerAt = 0;
    /// What it wears, as the client reads pieces.
    std::vector<Json> equip;
};
SANDBOX_FIELDS(Capture, pid, captor, owner, name, mainp, quality, loyalty, zhanli, skill, time, persuadeAt,
               offer, cost, offerUntil, answerAt, equip)

struct Bounty {
    Amount puid = 0, poster = 0;
    Amount count = 0;
    std::string time;
};
SANDBOX_FIELDS(Bounty, puid, poster, count, time)

struct Prisons {
    static constexpr const char* key = "throne-prisons";
    std::vector<Capture> captures;
    std::vector<Bounty> bounties;
    Amount nextPid = 900001;
};
SANDBOX_FIELDS(Prisons, captures, bounties, nextPid)

/// Whether the player has met the prisons yet; the first time, computer players hold some of the player's
/// mercenaries, the player holds some of theirs, and one of them asks a ransom. From then on they raid the
/// player's home now and then, and ask ransoms for those whom the player holds.
struct PrisonSeed {
    static constexpr const char* key = "throne-prison-seed";
    bool seeded = false;
    double nextRaid = 0, nextAsk = 0;
};
SANDBOX_FIELDS(PrisonSeed, seeded, nextRaid, nextAsk)

constexpr double ransomWait = 28800, persuadeCooldown = 3600, computerAnswer = 600;
constexpr double raidEvery = 12 * 3600, askEvery = 6 * 3600;
/// Computer players stop raiding while they hold this many of the player's mercenaries.
constexpr std::size_t mostTaken = 5;

/// The world's captures and bounties, with what has run out settled: lapsed offers, computers' answers.
Prisons& prisonsOf(Realm& realm, Player& player);
/// The captor takes one of the owner's mercenaries.
Capture& takePrisoner(Realm& realm, Player& captor, Player& owner, const std::string& name, int job,
                      int quality);
/// The prison buttons that apply to the player: 1 lost mercenaries, 2 prisoners, 3 ransom requests.
Json prisonKinds(Realm& realm, Player& player);
/// The bounties on the player, as "getMyManor" sends them.
Json bountiesOn(Realm& realm, Player& player);
std::string timeOfDay(double now);

} // namespace sandbox
