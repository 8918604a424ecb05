/*
 * Keeps the arena's ladder: seeds it once, ranks the heroes, and works out stakes and tiers.
 * Seasons have no timer. Scores are read and written through currentLadder(), which first closes a
 * season that the clock has left behind. A hero without an entry in the scores counts as having
 * the start score.
 */
#include "sandbox/rules/arena.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "sandbox/rules/population.h"

namespace sandbox::arena {
namespace {

/// The lowest score of each tier above the first, and what the tiers bring: reputation and boxes.
constexpr Amount tierFloors[] = {1400, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500};
// Indexed by tier: twelve pairs for eleven floors, because tier 0 lies below the first floor.
constexpr std::pair<Amount, Amount> awards[] = {{5, 0},  {5, 1},  {10, 2}, {15, 3}, {20, 4},  {20, 5},
                                                {30, 6}, {30, 7}, {40, 8}, {40, 9}, {50, 10}, {60, 11}};
/// The tiers open in three steps: four, eight, then all twelve.
constexpr int openTiers[] = {4, 8, 12};
constexpr std::size_t finalListed = 20;

bool isHero(const Player& player) {
    return player.ujob != 0;
}

/// The place of the data-file's seasonal award by final rank.
std::string finalAward(Amount rank) {
    const Amount reputation = rank <= 1 ? 300 : rank <= 3 ? 200 : rank <= 10 ? 120 : 80;
    return "声望*" + std::to_string(reputation);
}

Amount heldScore(const Ladder& ladder, Amount uid) {
    const auto found = ladder.scores.find(uid);
    return found == ladder.scores.end() ? ladder.startScore : found->second;
}

std::vector<Amount> orderOf(const Realm& realm, const Ladder& ladder) {
    std::vector<std::pair<Amount, Amount>> heroes;
    for (const auto& [uid, player] : realm.world.players) {
        // Negated scores let an ascending sort put the best first and still settle ties by the
        // lower uid: (-1200, 7) comes before (-1200, 9).
        if (isHero(player)) heroes.emplace_back(-heldScore(ladder, uid), uid);
    }
    std::ranges::sort(heroes);
    std::vector<Amount> order;
    for (const auto& [negative, uid] : heroes) order.push_back(uid);
    return order;
}

void closeSeason(const Realm& realm, Ladder& ladder) {
    ladder.lastSeason.clear();
    ladder.finalRanks.clear();
    Amount rank = 0;
    for (const Amount uid : orderOf(realm, ladder)) {
        ladder.finalRanks[uid] = ++rank;
        // Every hero gets a final rank, but only the first 20 are listed.
        if (ladder.lastSeason.size() >= finalListed) continue;
        const Player& player = realm.world.players.at(uid);
        ladder.lastSeason.push_back({{"ujob", player.ujob},
                                     {"sex", player.sex},
                                     {"uname", player.uname},
                                     {"oldscore", heldScore(ladder, uid)},
                                     {"award", finalAward(rank)},
                                     {"index", rank}});
    }
    // This comes last because the ranking and the listed scores above are read from the old
    // scores. Heroes without a seeded score drop back to the start score.
    ladder.scores = ladder.seasonStart;
}

} // namespace

void seedArena(Realm& realm, const std::string& resourceFolder) {
    Ladder& ladder = stateOf<Ladder>(realm.world);
    // The exchange sets the flag and yields its old value, so a second call leaves the ladder
    // alone.
    if (std::exchange(ladder.seeded, true)) return;
    std::ifstream file(resourceFolder + "/sandbox/arena.json");
    const Json data = file ? readDocument(file, true) : Json::object();
    ladder.startScore = data.value("startScore", Amount{1000});
    const Json scores = data.value("scores", Json::object());
    for (auto each = scores.begin(); each != scores.end(); ++each) {
        if (const Amount uid = computerNamed(realm, each.key()))
            ladder.seasonStart[uid] = each.value().get<Amount>();
    }
    ladder.scores = ladder.seasonStart;
    // The world has played a season before this one: its final ranking is what the seeded scores stood at.
    closeSeason(realm, ladder);
    // Without this, the next currentLadder() would take the ladder for one that has no season yet.
    ladder.season = seasonOf(realm.now());
}

Amount seasonOf(double now) {
    return static_cast<Amount>(std::floor(now / seasonSeconds));
}

Ladder& currentLadder(Realm& realm) {
    Ladder& ladder = stateOf<Ladder>(realm.world);
    const Amount season = seasonOf(realm.now());
    if (ladder.season < season) {
        // A season of -1 means that none has begun, so there is nothing to close. However many
        // seasons have passed, the ladder is closed once.
        if (ladder.season >= 0) closeSeason(realm, ladder);
        ladder.season = season;
    }
    return ladder;
}

Amount scoreOf(Realm& realm, Amount uid) {
    return heldScore(currentLadder(realm), uid);
}

void setScore(Realm& realm, Amount uid, Amount score) {
    // A score stays positive: the client divides by it.
    currentLadder(realm).scores[uid] = std::max<Amount>(score, 1);
}

std::vector<Amount> ladderOrder(Realm& realm) {
    return orderOf(realm, currentLadder(realm));
}

Amount rankOf(Realm& realm, Amount uid) {
    const auto order = ladderOrder(realm);
    // A uid that is not on the ladder gets the place after the last.
    return std::ranges::find(order, uid) - order.begin() + 1;
}

Stakes stakesOf(Amount score, int level, Amount opponentScore, int opponentLevel) {
    const auto odds = [](double difference, double spread) {
        return 1 / (1 + std::pow(10, difference / spread));
    };
    const auto own = static_cast<double>(std::max<Amount>(score, 1));
    const auto theirs = static_cast<double>(std::max<Amount>(opponentScore, 1));
    // Below 400 the factor is 0 and a loss costs nothing; it grows by 0.1 for each 400 points, and
    // from 1800 the loss counts in full.
    const double factor = score >= 1800 ? 1 : std::floor(own / 400) / 10;
    // Two heroes of equal level at 1000 points have odds of 0.5 twice: the gain is 100 * 0.5 * 0.5
    // = 25, and the loss, with a factor of 0.2, is 5.
    const double gain = 100000 / own * odds(own - theirs, 400) * odds(level - opponentLevel, 20);
    const double loss = 100000 / theirs * odds(theirs - own, 400) * factor * odds(opponentLevel - level, 20);
    return {static_cast<Amount>(std::ceil(gain)), static_cast<Amount>(std::ceil(loss))};
}

int tierOf(Amount score, double now) {
    // Whole days since the season began, 0 to 2.
    const auto stage = std::min<Amount>(
        static_cast<Amount>((now - static_cast<double>(seasonOf(now) * seasonSeconds)) / tierSeconds), 2);
    // Counts the floors that the score has reached: 1399 gives 0, 1400 gives 1. On the first day
    // even 2500, which counts 11, is held to tier 3.
    const auto tier = static_cast<int>(std::ranges::upper_bound(tierFloors, score) - std::begin(tierFloors));
    return std::min(tier, openTiers[stage] - 1);
}

std::pair<Amount, Amount> tierAwards(int tier) {
    return awards[std::clamp(tier, 0, static_cast<int>(std::size(awards)) - 1)];
}

} // namespace sandbox::arena
