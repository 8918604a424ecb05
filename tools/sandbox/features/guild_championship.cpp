#include <set>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/guilds.h"

// The guild championship: the seeded guilds and one made for each computer player meet in a bracket whose
// stage is played when it is first looked at; the sign-up counts the guilds beyond this world as well.
namespace sandbox {
namespace {

/// Guilds of other worlds on the list, so that the sign-up nearly suffices.
constexpr int othersSignedUp = 60, madeGuilds = 9000, backRow = 2;
/// The bracket of this world: its guilds, and as many made ones as make up a stage of sixteen with one bye.
constexpr std::size_t bracketEntrants = 15;

struct Entrant {
    Amount cid = 0;
    std::string name;
    std::vector<Amount> fighters;
};
SANDBOX_FIELDS(Entrant, cid, name, fighters)

struct Championship {
    static constexpr const char* key = "championship";
    bool seeded = false;
    std::set<Amount> signedUp;
    std::vector<Entrant> entrants;
    std::vector<Json> matches;
    std::map<std::string, Json> logs;
};
SANDBOX_FIELDS(Championship, seeded, signedUp, entrants, matches, logs)

std::vector<Amount> championshipComputers(const Realm& realm) {
    std::vector<Amount> found;
    for (const auto& [uid, player] : realm.world.players) {
        if (player.account.empty() && player.ujob != 0) found.push_back(uid);
    }
    return found;
}

Json sideLog(Realm& realm, const Entrant& entrant) {
    Json places = Json::object();
    int place = 0;
    for (const Amount uid : entrant.fighters) {
        const int kills = realm.world.dice.between(0, 4);
        places[std::to_string(++place)] = {{"uid", uid},
                                           {"name", realm.world.players.at(uid).uname},
                                           {"kill", kills},
                                           {"score", kills * 12 + realm.world.dice.between(0, 11)},
                                           {"pos", place % 2 == 0 ? backRow : 1}};
    }
    return places;
}

/// The entrants meet in pairs; a last one alone goes on without a fight, and so without a detail.
Championship& championshipOf(Realm& realm) {
    Championship& cup = stateOf<Championship>(realm.world);
    if (std::exchange(cup.seeded, true)) return cup;
    const std::vector<Amount> players = championshipComputers(realm);
    for (const Guild& guild : allGuilds(realm)) {
        Entrant entrant{guild.cid, guild.cname, {}};
        for (const Player* member : membersOf(realm, guild)) {
            if (member->account.empty()) entrant.fighters.push_back(member->uid);
        }
        cup.entrants.push_back(std::move(entrant));
    }
    for (std::size_t at = 0; at < players.size() && cup.entrants.size() < bracketEntrants; ++at) {
        const Player& founder = realm.world.players.at(players[at]);
        Entrant entrant{madeGuilds + static_cast<Amount>(at), founder.uname + "联盟", {players[at]}};
        for (std::size_t more = 1; more < 4; ++more)
            entrant.fighters.push_back(players[(at + more) % players.size()]);
        cup.entrants.push_back(std::move(entrant));
    }
    for (std::size_t at = 0; at < cup.entrants.size(); at += 2) {
        const Entrant& first = cup.entrants[at];
        if (at + 1 == cup.entrants.size()) {
            cup.matches.push_back(
                {{"cname", first.name}, {"armname", ""}, {"result", 1}, {"logid", 0}, {"cbid", first.cid}});
            continue;
        }
        const Entrant& second = cup.entrants[at + 1];
        const bool firstWon = realm.world.dice.chance(0.5);
        const std::string logid = std::to_string(cup.logs.size() + 1);
        cup.logs[logid] = {{"win", firstWon ? first.cid : second.cid},
                           {"log",
                            {{std::to_string(first.cid), sideLog(realm, first)},
                             {std::to_string(second.cid), sideLog(realm, second)}}}};
        cup.matches.push_back({{"cname", first.name},
                               {"armname", second.name},
                               {"result", firstWon ? 1 : 0},
                               {"logid", logid},
                               {"cbid", first.cid}});
    }
    return cup;
}

Json signUp(Call& call) {
    Championship& cup = championshipOf(call.realm);
    const Guild* guild = guildOf(call.realm, call.player);
    require(guild && guild->cid == call.args.amount(0), "您还没有加入公会");
    require(cup.signedUp.insert(guild->cid).second, "您的公会已经报名了");
    return success(static_cast<Amount>(othersSignedUp + cup.signedUp.size()));
}

Json results(Call& call) {
    return success(Json(championshipOf(call.realm).matches));
}

/// Those who won their matches, in the order of the next stage.
Json pairings(Call& call) {
    const Championship& cup = championshipOf(call.realm);
    Json next = Json::array();
    Amount order = 0;
    for (std::size_t at = 0; at < cup.matches.size(); ++at) {
        const Json& match = cup.matches[at];
        const std::string winner = match["result"] == 1 ? match["cname"] : match["armname"];
        for (const Entrant& entrant : cup.entrants) {
            if (entrant.name == winner)
                next.push_back({{"name", entrant.name}, {"cid", entrant.cid}, {"week", 1}, {"gid", ++order}});
        }
    }
    return success(next);
}

Json detail(Call& call) {
    const Championship& cup = championshipOf(call.realm);
    const auto found = cup.logs.find(call.args.text(0));
    require(found != cup.logs.end(), "战斗记录不存在");
    return success(found->second);
}

} // namespace

void addGuildChampionship(Handlers& handlers) {
    handlers.player["joinCvc"] = signUp;
    handlers.player["getNowCvcList"] = results;
    handlers.player["getNextCvcList"] = pairings;
    handlers.player["getCvclog"] = detail;
}

} // namespace sandbox
