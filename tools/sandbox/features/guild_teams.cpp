#include <algorithm>

#include "sandbox/features/features.h"
#include "sandbox/fight.h"
#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/mailbox.h"

// The team battle: computer players in teams and on the sign-up list, a tournament every four hours of the
// clock for the teams that stand then, and its report in the mail.
namespace sandbox {
namespace {

/// Matches begin at half past one, and every four hours after that.
constexpr double matchEvery = 4 * 3600, matchAt = 5400, fought = 600, placedAfter = 600;
constexpr Amount leastPower = 1200, teamFoundingPrice = 50, replacingPrice = 10;
constexpr std::size_t teamSize = 5, rivals = 5;
constexpr int reportMail = 1, championPrize = 15;
constexpr int leading = 1, signedUp = 2, notListed = 3, teamMember = 4;

struct Team {
    Amount id = 0;
    /// The leader first.
    std::vector<Amount> members;
};
SANDBOX_FIELDS(Team, id, members)

struct TeamBattles {
    static constexpr const char* key = "teamBattles";
    bool seeded = false;
    Amount nextId = 1;
    std::vector<Team> teams;
    /// When each player on the list signed up.
    std::map<Amount, double> waiting;
    /// By a player's uid: the last match that was reported to them.
    std::map<Amount, Amount> reported;
    /// The tournaments reported, by "uid:id": [rounds, the player's team].
    std::map<std::string, Json> tournaments;
    std::map<std::string, Json> logs, replays;
};
SANDBOX_FIELDS(TeamBattles, seeded, nextId, teams, waiting, reported, tournaments, logs, replays)

std::vector<Amount> teamComputers(const Realm& realm) {
    std::vector<Amount> found;
    for (const auto& [uid, player] : realm.world.players) {
        if (player.account.empty() && player.ujob != 0) found.push_back(uid);
    }
    return found;
}

/// Two teams of four computer players, and four more on the list.
TeamBattles& battlesOf(Realm& realm) {
    TeamBattles& battles = stateOf<TeamBattles>(realm.world);
    if (std::exchange(battles.seeded, true)) return battles;
    const std::vector<Amount> players = teamComputers(realm);
    for (std::size_t at = 0; at < players.size(); ++at) {
        const std::size_t team = at / 4;
        if (team >= 2) {
            battles.waiting[players[at]] = 0;
            continue;
        }
        if (battles.teams.size() <= team) battles.teams.push_back({battles.nextId++, {}});
        battles.teams[team].members.push_back(players[at]);
    }
    return battles;
}

Team* teamOf(TeamBattles& battles, Amount uid) {
    for (Team& team : battles.teams) {
        if (std::ranges::find(team.members, uid) != team.members.end()) return &team;
    }
    return nullptr;
}

std::string teamName(const Realm& realm, const std::vector<Amount>& members) {
    return members.empty() ? "" : realm.world.players.at(members.front()).uname + "的小队";
}

/// Seconds since the last match began.
double sinceMatch(const Realm& realm) {
    return std::fmod(realm.now() - matchAt, matchEvery);
}

double untilMatch(const Realm& realm) {
    return matchEvery - sinceMatch(realm);
}

Amount matchOf(double time) {
    return static_cast<Amount>((time - matchAt) / matchEvery);
}

Json memberEntry(const Realm& realm, Amount uid) {
    const Player& player = realm.world.players.at(uid);
    std::string skills;
    for (const int skill : player.pvpskill) skills += (skills.empty() ? "" : ",") + std::to_string(skill);
    return {{"uid", uid},        {"uname", player.uname},          {"ujob", player.ujob},
            {"sex", player.sex}, {"zhanli", power(realm, player)}, {"skill", skills}};
}

Json rosterOf(const Realm& realm, const Team& team) {
    Json members = Json::array();
    for (const Amount uid : team.members) members.push_back(memberEntry(realm, uid));
    return members;
}

/// Who fights a team's fights: its leader and the partner beside.
Side sideOf(const Realm& realm, const std::vector<Amount>& members) {
    const Player& leader = realm.world.players.at(members.front());
    return partyOf(realm, leader, leader.pvpskill);
}

Json fighterLog(Realm& realm, const std::vector<Amount>& members) {
    Json places = Json::object();
    int place = 0;
    for (const Amount uid : members) {
        const int kills = realm.world.dice.between(0, 3);
        places[std::to_string(++place)] = {{"uid", uid},
                                           {"name", realm.world.players.at(uid).uname},
                                           {"kill", kills},
                                           {"score", kills * 10 + realm.world.dice.between(0, 9)},
                                           {"pos", place <= 3 ? 1 : 2}};
    }
    return places;
}

struct TeamEntrant {
    Amount id = 0;
    std::vector<Amount> members;
};

/// Plays a knock-out between the entrants. The fights of `own` are listed, up to the one that it loses; in a
/// round with an odd count the last entrant waits.
Json playTournament(Realm& realm, TeamBattles& battles, std::vector<TeamEntrant> standing, Amount own) {
    Json rounds = Json::array();
    for (int bout = 0; standing.size() > 1; ++bout) {
        std::vector<TeamEntrant> next;
        for (std::size_t at = 0; at + 1 < standing.size(); at += 2) {
            const TeamEntrant& first = standing[at];
            const TeamEntrant& second = standing[at + 1];
            const Fight played = fight(realm.tables, realm.world.dice, sideOf(realm, first.members),
                                       sideOf(realm, second.members));
            const bool firstWon = played.outcome != Outcome::Lost;
            const TeamEntrant& winner = firstWon ? first : second;
            next.push_back(winner);
            if (first.id != own && second.id != own) continue;
            const std::string logid = std::to_string(battles.logs.size() + 1);
            battles.logs[logid] = {{"win", winner.id},
                                   {"log",
                                    {{std::to_string(first.id), fighterLog(realm, first.members)},
                                     {std::to_string(second.id), fighterLog(realm, second.members)}}}};
            battles.replays[logid] = singleFightReply("getGvgReply", played);
            rounds.push_back({{"gid", first.id},
                              {"gname", teamName(realm, first.members)},
                              {"armname", teamName(realm, second.members)},
                              {"result", firstWon ? 1 : 0},
                              {"bout", bout},
                              {"logid", logid},
                              {"glogid", logid}});
        }
        if (standing.size() % 2 == 1) next.push_back(standing.back());
        if (std::ranges::none_of(next, [own](const TeamEntrant& each) { return each.id == own; })) break;
        standing = std::move(next);
    }
    return rounds;
}

/// The team of a report for a player in none: the player, with computer players of its guild before others.
std::vector<Amount> reportTeam(Realm& realm, const Player& player) {
    std::vector<Amount> members{player.uid};
    const Guild* guild = guildOf(realm, player);
    const auto add = [&](bool guildMates) {
        for (const Amount uid : teamComputers(realm)) {
            const bool mate = guild && postIn(*guild, realm.world.players.at(uid)) != 0;
            if (members.size() < teamSize && mate == guildMates) members.push_back(uid);
        }
    };
    add(true);
    add(false);
    return members;
}

/// The player's team, or one made for the report, against full teams of the other computer players.
Json tournamentFor(Realm& realm, TeamBattles& battles, const Player& player) {
    std::vector<TeamEntrant> entrants;
    const Team* own = teamOf(battles, player.uid);
    const Amount ownId = own ? own->id : battles.nextId++;
    entrants.push_back({ownId, own ? own->members : reportTeam(realm, player)});
    std::vector<Amount> players;
    for (const Amount uid : teamComputers(realm))
        if (std::ranges::find(entrants.front().members, uid) == entrants.front().members.end())
            players.push_back(uid);
    for (std::size_t rival = 0; rival < rivals && !players.empty(); ++rival) {
        TeamEntrant entrant{battles.nextId++, {}};
        for (std::size_t at = 0; at < std::min(teamSize, players.size()); ++at)
            entrant.members.push_back(players[(rival * teamSize + at) % players.size()]);
        entrants.push_back(std::move(entrant));
    }
    // The player's team draws a place, first or second of its pair.
    std::swap(entrants[0], entrants[static_cast<std::size_t>(realm.world.dice.between(0, 1))]);
    return Json::array({playTournament(realm, battles, entrants, ownId), ownId});
}

/// The match that has come since the player last looked is reported by mail to one who was in a team.
void report(Call& call, TeamBattles& battles) {
    const Amount match = matchOf(call.realm.now());
    auto [last, fresh] = battles.reported.try_emplace(call.player.uid, match);
    if (fresh || last->second >= match) return;
    last->second = match;
    if (!teamOf(battles, call.player.uid)) return;
    const std::string id = std::to_string(match);
    battles.tournaments[std::to_string(call.player.uid) + ":" + id] =
        tournamentFor(call.realm, battles, call.player);
    sendMail(call.realm, call.player, reportMail, "团战战报", "您的队伍参加了团战,点击查看战况。",
             {{"count", match}});
}

/// One who waited long enough on the list goes into a team with room.
void place(Realm& realm, TeamBattles& battles, Amount uid) {
    const auto waited = battles.waiting.find(uid);
    if (waited == battles.waiting.end() || waited->second + placedAfter > realm.now()) return;
    for (Team& team : battles.teams) {
        if (team.members.size() >= teamSize) continue;
        team.members.push_back(uid);
        battles.waiting.erase(waited);
        return;
    }
}

Json myTeamBattle(Call& call) {
    TeamBattles& battles = battlesOf(call.realm);
    report(call, battles);
    if (sinceMatch(call.realm) < fought) return Json::array({0, "团战正在进行中,请稍后再来"});
    place(call.realm, battles, call.player.uid);
    const double left = std::floor(untilMatch(call.realm));
    if (const Team* team = teamOf(battles, call.player.uid)) {
        const bool leads = team->members.front() == call.player.uid;
        return Json::array({leads ? leading : teamMember, rosterOf(call.realm, *team),
                            Json{{"uid", team->members.front()}}, left});
    }
    return Json::array(
        {battles.waiting.contains(call.player.uid) ? signedUp : notListed, left, championPrize});
}

void requireFree(Call& call, TeamBattles& battles) {
    require(sinceMatch(call.realm) >= fought, "正在比赛中,请稍后...");
    require(!teamOf(battles, call.player.uid), "您已经在队伍中了");
}

Json joinTeam(Call& call) {
    TeamBattles& battles = battlesOf(call.realm);
    requireFree(call, battles);
    require(power(call.realm, call.player) >= leastPower, "战力1200以上可以加入队伍");
    require(battles.waiting.try_emplace(call.player.uid, call.realm.now()).second, "您已经报名了");
    return success();
}

Json cancel(Call& call) {
    TeamBattles& battles = battlesOf(call.realm);
    require(battles.waiting.erase(call.player.uid) == 1, "您还没有报名");
    return success();
}

/// The next of those on the list who may fill a place, players before computer players; 0 for none.
Amount nextWaiting(const Realm& realm, TeamBattles& battles, Amount besides) {
    Amount computer = 0;
    for (const auto& [uid, since] : battles.waiting) {
        if (uid == besides) continue;
        if (!realm.world.players.at(uid).account.empty()) return uid;
        if (computer == 0) computer = uid;
    }
    return computer;
}

Json foundTeam(Call& call) {
    TeamBattles& battles = battlesOf(call.realm);
    requireFree(call, battles);
    require(power(call.realm, call.player) >= leastPower, "战力1200以上可以创建队伍");
    require(call.player.ug >= teamFoundingPrice, "钻石不足");
    call.player.ug -= teamFoundingPrice;
    battles.waiting.erase(call.player.uid);
    Team team{battles.nextId++, {call.player.uid}};
    while (team.members.size() < teamSize) {
        const Amount uid = nextWaiting(call.realm, battles, call.player.uid);
        if (uid == 0) break;
        battles.waiting.erase(uid);
        team.members.push_back(uid);
    }
    battles.teams.push_back(team);
    return success(rosterOf(call.realm, team), Json{{"uid", call.player.uid}});
}

/// The leader swaps a member for a computer player from another team's bench.
Json replace(Call& call) {
    TeamBattles& battles = battlesOf(call.realm);
    Team* team = teamOf(battles, call.player.uid);
    require(team && team->members.front() == call.player.uid, "只有队长可以更换队员");
    const Amount leaving = call.args.amount(0);
    const auto found = std::ranges::find(team->members, leaving);
    require(found != team->members.end() && found != team->members.begin(), "队员不存在");
    require(call.player.ug >= replacingPrice, "钻石不足");
    Amount coming = nextWaiting(call.realm, battles, leaving);
    // With nobody on the list, a computer player leaves another team of computer players.
    Team* bench = nullptr;
    for (Team& other : battles.teams) {
        const bool computers = call.realm.world.players.at(other.members.front()).account.empty();
        if (coming == 0 && computers && &other != team && other.members.size() > 1) bench = &other;
    }
    if (coming == 0 && bench) coming = bench->members.back();
    require(coming != 0, "暂时没有可以更换的队员");
    call.player.ug -= replacingPrice;
    battles.waiting.erase(coming);
    if (bench && coming == bench->members.back()) bench->members.pop_back();
    *found = coming;
    if (call.realm.world.players.at(leaving).account.empty()) battles.waiting[leaving] = 0;
    return success(rosterOf(call.realm, *team), Json{{"uid", call.player.uid}});
}

Json rounds(Call& call) {
    TeamBattles& battles = battlesOf(call.realm);
    const std::string key = std::to_string(call.player.uid) + ":" + call.args.text(0);
    auto found = battles.tournaments.find(key);
    // A report that came with the account is played when it is first read.
    if (found == battles.tournaments.end())
        found = battles.tournaments.emplace(key, tournamentFor(call.realm, battles, call.player)).first;
    return Json::array({1, found->second[0], found->second[1]});
}

Json teamDetail(Call& call) {
    const TeamBattles& battles = battlesOf(call.realm);
    const auto found = battles.logs.find(call.args.text(0));
    require(found != battles.logs.end(), "战斗记录不存在");
    return success(found->second);
}

Json teamReplay(Call& call) {
    const TeamBattles& battles = battlesOf(call.realm);
    const auto found = battles.replays.find(call.args.text(0));
    require(found != battles.replays.end(), "录像不存在");
    return found->second;
}

} // namespace

void addGuildTeams(Handlers& handlers) {
    handlers.player["getMygvg"] = myTeamBattle;
    handlers.player["joinGvg"] = joinTeam;
    handlers.player["cancelGvg"] = cancel;
    handlers.player["createGvg"] = foundTeam;
    handlers.player["delGvg"] = replace;
    handlers.player["getGvgbattle"] = rounds;
    handlers.player["getGvglog"] = teamDetail;
    handlers.player["getGvgReply"] = teamReplay;
}

} // namespace sandbox
