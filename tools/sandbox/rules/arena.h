#pragma once

#include "sandbox/realm.h"
#include "sandbox/wire.h"

/// The arena's ladder: every hero's score, and the seasons and their four-hour cycles on the sandbox's clock.
namespace sandbox::arena {

constexpr Amount cycleSeconds = 4 * 3600, tierSeconds = 86400, seasonSeconds = 3 * tierSeconds;

/// The scores of the world, seeded from the data file.
struct Ladder {
    static constexpr const char* key = "arenaLadder";
    bool seeded = false;
    Amount startScore = 1000;
    /// Of the computer players at the start of each season.
    std::map<Amount, Amount> seasonStart;
    std::map<Amount, Amount> scores;
    /// The season whose scores these are.
    Amount season = -1;
    /// The final ranking of the season before, as the client lists it, and every player's place in it.
    std::vector<Json> lastSeason;
    std::map<Amount, Amount> finalRanks;
};
SANDBOX_FIELDS(Ladder, seeded, startScore, seasonStart, scores, season, lastSeason, finalRanks)

/// Reads the scores of the data file among the resources, once for a world.
void seedArena(Realm& realm, const std::string& resourceFolder);

Amount seasonOf(double now);
/// Starts the season of the clock, when the ladder's has ended: the final ranking is kept, scores start anew.
Ladder& currentLadder(Realm& realm);

Amount scoreOf(Realm& realm, Amount uid);
void setScore(Realm& realm, Amount uid, Amount score);
/// 1 for the best; ties go to the lower uid.
Amount rankOf(Realm& realm, Amount uid);
/// Every hero on the ladder, the best first.
std::vector<Amount> ladderOrder(Realm& realm);

/// What a win against that opponent brings, and what a loss costs, as the client previews them.
struct Stakes {
    Amount gain = 0, loss = 0;
};
Stakes stakesOf(Amount score, int level, Amount opponentScore, int opponentLevel);

/// The tier of a score (0 to 11), as far as the season's stage has opened the tiers.
int tierOf(Amount score, double now);
/// Reputation (item 8) and boxes (item 31) of that tier.
std::pair<Amount, Amount> tierAwards(int tier);

} // namespace sandbox::arena
