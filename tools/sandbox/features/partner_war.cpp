/*
 * Lets a player's partners fight teams that are computed from a rank alone. Nothing about those
 * teams is stored, so the list, the scouting report and the fight all agree on who stands at a
 * rank. The player's own part is War, with the rank reached and the order of partners, which
 * lineUp brings up to date before it is used. A challenge pits the two line-ups in single fights
 * and may improve the rank, which in turn decides the next opponents and awards.
 */
#include <algorithm>

#include "sandbox/features/features.h"
#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"

// Every player climbs a ladder of their own, of computer-made teams whose uid is their rank.
namespace sandbox {
namespace {

constexpr int lastRank = 500, opponentCount = 3, rankStep = 12;
constexpr int freeChallenges = 5, challengePrice = 20, scoutingPrice = 10, fragment = 55;
constexpr std::size_t places = 3;

// A lower rank is better; it starts at the bottom, 500, and challenge only ever lowers it. The
// order holds at most three partner ids, and the first one fights first.
struct War {
    static constexpr const char* key = "partnerWar";
    int rank = lastRank;
    std::vector<Amount> order;
};
SANDBOX_FIELDS(War, rank, order)

int challengesLeft(Player& player) {
    // Bought challenges add to the free ones: with 2 bought and 6 used, 5 + 2 - 6 leaves 1.
    return freeChallenges + player.today["petwarsbuy"] - player.today["petwars"];
}

/// The dismissed leave it, and others move into free places.
std::vector<Amount>& lineUp(Player& player) {
    auto& order = stateOf<War>(player).order;
    // Removal comes first so that the places it frees can be filled below. From 7, 8, 9 with 8
    // dismissed and 4 newly hired, the order becomes 7, 9, 4: those who stay move up, and the
    // newcomer goes last.
    std::erase_if(
        order, [&](Amount id) { return std::ranges::count(player.partners, id, &Partner::partnerid) == 0; });
    for (const Partner& partner : player.partners) {
        if (order.size() < places && std::ranges::count(order, partner.partnerid) == 0)
            order.push_back(partner.partnerid);
    }
    return order;
}

// The count grows by one for each ten ranks climbed, from 5 at rank 500 to 54 at rank 1.
Json awardsOf(int rank) {
    return Json::array({{{"itemid", fragment}, {"count", 5 + (lastRank - rank) / 10}}});
}

int levelOf(int rank) {
    // Whole-number division after the multiplication: rank 500 is 60 levels below topLevel, rank
    // 250 is 30 below, and rank 1 is at topLevel itself.
    return topLevel - 60 * rank / lastRank;
}

// Neighbouring places get successive jobs, wrapping round after jobCount. Jobs count from 1, so
// teamOf uses job - 1 as its index, and its names need an entry for each job.
int jobOf(int rank, std::size_t place) {
    return (rank + static_cast<int>(place)) % jobCount + 1;
}

Side teamOf(int rank) {
    constexpr int firstPicture = 14001;
    constexpr const char* names[] = {"铁卫", "游侠", "秘术师"};
    Side team;
    for (std::size_t place = 0; place < places; ++place) {
        const int job = jobOf(rank, place);
        Stats stats = baseStats(job, levelOf(rank));
        // The stats are multiplied by 1 at rank 500, by 3 at rank 250 and by almost 5 at rank 1,
        // on top of the higher level.
        for (auto& [id, value] : stats) value *= 1 + 4.0 * (lastRank - rank) / lastRank;
        team.push_back({.name = names[job - 1],
                        .picindex = firstPicture + job - 1,
                        .job = job,
                        .sex = 2,
                        .lv = levelOf(rank),
                        .stats = stats});
    }
    return team;
}

// The uid sent is the rank itself, which chosenRank reads back when the client picks this
// opponent.
Json opponent(int rank) {
    constexpr const char* names[] = {"赤焰团长", "霜狼头领", "夜鸦队长", "黑岩统领",
                                     "疾风先锋", "银月使者", "荒原旅人"};
    Amount teamPower = 0;
    for (const Fighter& fighter : teamOf(rank)) teamPower += worthOf(fighter.stats);
    return {{"uid", rank},
            {"ujob", jobOf(rank, 0)},
            {"sex", rank % 2 + 1},
            {"ulv", levelOf(rank)},
            {"uname", names[static_cast<std::size_t>(rank) % std::size(names)]},
            {"index", rank},
            {"petzhanli", teamPower},
            {"awards", awardsOf(rank)}};
}

int chosenRank(const Call& call) {
    const Amount uid = call.args.amount(0);
    // Checked as an Amount, before the cast to int could cut a large value down to a valid rank.
    require(uid >= 1 && uid <= lastRank, "对手不存在");
    return static_cast<int>(uid);
}

Json standing(Call& call) {
    const int own = stateOf<War>(call.player).rank;
    std::vector<int> ranks;
    // Climbs from the player's own rank in random steps of up to 12, each from the last rank
    // found, and puts each new one in front. From 30 with steps 5, 12 and 3 the list becomes 10,
    // 13, 25. It ends early at rank 1.
    for (int rank = own; rank > 1 && std::ssize(ranks) < opponentCount;) {
        rank = std::max(1, rank - call.realm.world.dice.between(1, rankStep));
        ranks.insert(ranks.begin(), rank);
    }
    // Near the top the list is filled from below the player: rank 1 sees 2, 3 and 4, and rank 2
    // sees 1, 3 and 4.
    for (int rank = own + 1; std::ssize(ranks) < opponentCount; ++rank) ranks.push_back(rank);
    Json opponents = Json::array();
    for (const int rank : ranks) opponents.push_back(opponent(rank));
    return success(opponents,
                   Json{{"times", challengesLeft(call.player)}, {"index", own}, {"awards", awardsOf(own)}});
}

Json buyChallenge(Call& call) {
    charge(call.realm, call.player, {{item::diamonds, challengePrice}});
    ++call.player.today["petwarsbuy"];
    return success(Json{{"times", challengesLeft(call.player)}});
}

Json ownTeam(Call& call) {
    const auto& order = lineUp(call.player);
    Json team;
    // All three keys are sent even when there are fewer partners; an empty place carries 0.
    for (std::size_t place = 0; place < places; ++place)
        team["pet" + std::to_string(place + 1)] = place < order.size() ? order[place] : 0;
    return success(team);
}

/// Swaps the place given with the next.
Json changeOrder(Call& call) {
    auto& order = lineUp(call.player);
    const Amount place = call.args.amount(0);
    // The last place has no next one to swap with: with three partners 1 and 2 are accepted, and
    // with a single partner none is.
    require(place >= 1 && place < std::ssize(order), "该位置没有佣兵");
    std::iter_swap(order.begin() + place - 1, order.begin() + place);
    return ownTeam(call);
}

Json scout(Call& call) {
    // The rank is checked before any diamonds are charged.
    const Side fighters = teamOf(chosenRank(call));
    charge(call.realm, call.player, {{item::diamonds, scoutingPrice}});
    Json team;
    for (std::size_t place = 0; place < places; ++place) {
        team["mainp" + std::to_string(place + 1)] = fighters[place].job;
        team["zhanli" + std::to_string(place + 1)] = worthOf(fighters[place].stats);
    }
    return success(team);
}

/// One against one: the winner stays on with its wounds, and a draw goes to the defender.
std::vector<Fight> duels(Realm& realm, Side ours, Side theirs) {
    std::vector<Fight> fights;
    // Both sides are copies, so they can be used up here. Each fight removes exactly one fighter,
    // so three against three takes three to five fights. If either side starts empty there are no
    // fights at all, which is why challenge insists on a partner before it reads the last one.
    while (!ours.empty() && !theirs.empty()) {
        const Fight fought = fight(realm.tables, realm.world.dice, {ours.front()}, {theirs.front()});
        // Both fighters are replaced by their state after the fight, and that carries the winner's
        // wounds into the next one.
        ours.front() = fought.after[0].front();
        theirs.front() = fought.after[1].front();
        Side& beaten = fought.isWon() ? theirs : ours;
        beaten.erase(beaten.begin());
        fights.push_back(fought);
    }
    return fights;
}

Json challenge(Call& call) {
    const int rank = chosenRank(call);
    Player& player = call.player;
    Side ours;
    for (const Amount id : lineUp(player)) ours.push_back(partnerFighter(call.realm, player, id));
    require(!ours.empty(), "没有可出战的佣兵");
    require(challengesLeft(player) > 0, "挑战次数不足");
    // Counted once all checks have passed, whether the challenge is then won or lost.
    ++player.today["petwars"];
    const auto fights = duels(call.realm, ours, teamOf(rank));
    War& war = stateOf<War>(player);
    // The last fight is the one that empties a side, so it decides the whole challenge. The
    // smaller rank is kept: at 40, beating 31 moves the player to 31, while beating 52 changes
    // nothing.
    if (fights.back().isWon()) war.rank = std::min(war.rank, rank);
    return multiFightReply("PetWars", fights);
}

/// The best twenty of the ladder: the computer-made teams, with the player in its own place among them.
Json ranking(Call& call) {
    constexpr int listed = 20;
    const int own = stateOf<War>(call.player).rank;
    Json list = Json::array();
    // The row and the team count separately, because the player's row uses up no team. At rank 5
    // the rows 1 to 4 show teams 1 to 4, row 5 the player, and row 6 team 5. Beyond rank 20 the
    // player isn't listed and all rows are teams.
    for (int rank = 1, team = 1; rank <= listed; ++rank) {
        if (rank == own) {
            Amount teamPower = 0;
            for (const Amount id : lineUp(call.player))
                teamPower += worthOf(partnerFighter(call.realm, call.player, id).stats);
            list.push_back({{"uid", call.player.uid},
                            {"ujob", call.player.ujob},
                            {"sex", call.player.sex},
                            {"ulv", call.player.ulv},
                            {"uname", call.player.uname},
                            {"zhanli", teamPower}});
            continue;
        }
        Json entry = opponent(team++);
        // Gives the teams' rows the same power key as the player's row.
        entry["zhanli"] = entry["petzhanli"];
        list.push_back(std::move(entry));
    }
    return success(list);
}

} // namespace

void addPartnerWar(Handlers& handlers) {
    handlers.player["getPetWars"] = standing;
    handlers.player["buyPetTimes"] = buyChallenge;
    handlers.player["LookMyPet"] = ownTeam;
    handlers.player["changePet"] = changeOrder;
    handlers.player["LookOtherPet"] = scout;
    handlers.player["PetWars"] = challenge;
    handlers.player["getPetWarsRank"] = ranking;
    handlers.player["getPetHistoryList"] = [](Call&) { return success(Json::array()); };
}

} // namespace sandbox
