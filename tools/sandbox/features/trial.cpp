/*
 * Runs the daily trials: which kinds are open, who can be invited to help, and the fight itself.
 * An invitation is only noted in Trials; the next fight takes it up, and only then is the helper
 * counted as used. Attempts and helpers are counted in player.today under one key for each kind or
 * uid. Inviting and fighting pass the same checks in enterableMap, which changes nothing itself.
 */
#include "sandbox/features/features.h"
#include "sandbox/fight_reply.h"
#include "sandbox/handlers.h"

namespace sandbox {
namespace {

constexpr int attemptsADay = 2, sunday = 1;

/// Nobody has friends here, so these stand in for them.
struct Companion {
    int uid;
    const char* name;
    int job, sex;
    /// Of its partner, against the player's own.
    double strength;
};
constexpr Companion companions[] = {
    {101, "北境旅人", 1, 1, 1.2}, {102, "晨露", 2, 2, 1.0}, {103, "灰烬学徒", 3, 1, 0.8}};

// An invitedTo of 0 means that no invitation is open. The history in helped runs from oldest to
// newest.
struct Trials {
    static constexpr const char* key = "trial";
    /// Who has agreed to help, and on which map.
    int invited = 0, invitedTo = 0;
    /// Whom the player's partner has helped, and on which map.
    std::vector<std::pair<std::string, int>> helped;
};
SANDBOX_FIELDS(Trials, invited, invitedTo, helped)

/// From 1, Sunday, to 7.
int weekday(const Player& player) {
    constexpr int dayZero = 4; // A Thursday.
    // Day 0 gives (0 + 4) % 7 + 1 = 5, a Thursday, and day 3 gives 1, a Sunday.
    return static_cast<int>((player.day + dayZero) % 7) + 1;
}

bool isOpen(const Player& player, int kind) {
    // Sunday opens every kind. From Monday on the kinds take turns, starting with 1 and wrapping
    // round after jobCount.
    return weekday(player) == sunday || (weekday(player) - 2) % jobCount + 1 == kind;
}

// Returns the counter itself, so that the fight can raise it. Kind 2 is counted under "trial2".
int& attemptsUsed(Player& player, int kind) {
    return player.today["trial" + std::to_string(kind)];
}

int& timesInvited(Player& player, int uid) {
    return player.today["trialFriend" + std::to_string(uid)];
}

const Companion& companionOf(int uid) {
    const auto* found = std::ranges::find(companions, uid, &Companion::uid);
    require(found != std::end(companions), "对方不是您的好友");
    return *found;
}

/// The player's partner of the trial's job.
Amount entrant(const Player& player, int kind) {
    // Takes the first partner whose mainp equals the kind, so kinds and jobs must share their
    // numbers.
    const auto found = std::ranges::find(player.partners, kind, &Partner::mainp);
    require(found != player.partners.end(), "您还没有该职业的佣兵");
    return found->partnerid;
}

/// Refuses a map on which the player cannot fight now.
const Row& enterableMap(Call& call, int mid) {
    // The row comes first, since the level check reads it. The kind is the hundreds of the map's
    // number: map 203 belongs to kind 2.
    const Row* map = call.realm.tables.find("cfg_daily", "mid", mid);
    require(map != nullptr, "试炼地图不存在");
    require(isOpen(call.player, mid / 100), "该试炼今日未开放");
    require(call.player.ulv >= map->integer("lv"), "人物等级不足");
    require(attemptsUsed(call.player, mid / 100) < attemptsADay, "剩余次数不足");
    return *map;
}

Json attempts(Call& call) {
    // The reply holds the weekday first, then what is left for kinds 1 to jobCount in order.
    Json reply = success(weekday(call.player));
    for (int kind = 1; kind <= jobCount; ++kind)
        reply.push_back(attemptsADay - attemptsUsed(call.player, kind));
    return reply;
}

Json offers(Call& call) {
    auto& [realm, player, args] = call;
    // The offered strengths derive from the player's own partner of that job, so a player without
    // one is refused here. A partner of power 1000 brings offers of 1200, 1000 and 800.
    const auto own = static_cast<double>(power(realm, player, entrant(player, args.integer(0))));
    Json list = Json::array();
    for (const auto& [uid, name, job, sex, strength] : companions) {
        if (timesInvited(player, uid) > 0) continue;
        const Json info = {{"uid", uid}, {"ulv", player.ulv}, {"uname", name}, {"ujob", job}, {"sex", sex}};
        list.push_back({{"info", info}, {"zhanli", static_cast<Amount>(own * strength)}});
    }
    return success(list);
}

Json invite(Call& call) {
    // The second argument is not read.
    const int uid = companionOf(call.args.integer(0)).uid, mid = call.args.integer(2);
    enterableMap(call, mid);
    require(timesInvited(call.player, uid) == 0, "该好友今日已协助过您");
    auto& trials = stateOf<Trials>(call.player);
    // A new invitation replaces an open one. The helper's count stays as it was until the fight,
    // so inviting alone uses nobody up.
    trials.invited = uid;
    trials.invitedTo = mid;
    return success();
}

Json history(Call& call) {
    Json list = Json::array();
    for (const auto& [name, mid] : stateOf<Trials>(call.player).helped)
        list.push_back({{"name", name}, {"mid", mid}});
    return success(list);
}

/// Adds the invited partner, if there is one. The player's own returns the favour.
void addInvited(Player& player, Side& ours, int mid) {
    constexpr std::size_t historyLength = 20;
    auto& trials = stateOf<Trials>(player);
    // The exchange closes the invitation whichever map is fought on. One made for map 101 is gone
    // after a fight on 102, without the helper being counted.
    if (std::exchange(trials.invitedTo, 0) != mid) return;
    const Companion& companion = companionOf(trials.invited);
    // The guest is a copy of the player's own partner with another name and scaled stats, so ours
    // must already hold that partner.
    Fighter guest = ours.front();
    guest.name = companion.name;
    for (auto& [id, value] : guest.stats) value *= companion.strength;
    ours.push_back(guest);
    ++timesInvited(player, companion.uid);
    trials.helped.emplace_back(companion.name, mid);
    if (trials.helped.size() > historyLength) trials.helped.erase(trials.helped.begin());
}

std::vector<Side> wavesOf(Realm& realm, const Row& map) {
    constexpr int waveCount = 3;
    constexpr double powerPerLevelSquared = 5;
    const auto& bestiary = realm.tables["cfg_monster"];
    const int level = map.integer("lv");
    std::vector<Side> waves;
    for (int wave = 0; wave < waveCount; ++wave) {
        // The pick follows from the map alone, so a map always meets the same waves for the same
        // table. Map 101 takes rows 303, 304 and 305, wrapped round the table's size.
        const Row& kind =
            bestiary[static_cast<std::size_t>(map.integer("mid") * waveCount + wave) % bestiary.size()];
        // The power grows with the square of the level: a level 20 map gives 5 * 20 * 20 = 2000.
        waves.push_back(
            {monster(realm, kind.integer("picindex"), level, powerPerLevelSquared * level * level)});
    }
    return waves;
}

Json fightTrial(Call& call) {
    auto& [realm, player, args] = call;
    const int mid = args.integer(0), kind = mid / 100;
    const Row& map = enterableMap(call, mid);
    // The refusals for the map and for a missing partner come before the invitation and the
    // attempt are spent. From there on the attempt counts, won or lost.
    Side ours{partnerFighter(realm, player, entrant(player, kind))};
    addInvited(player, ours, mid);
    ++attemptsUsed(player, kind);
    const auto fights = fightSeries(realm.tables, realm.world.dice, ours, wavesOf(realm, map));
    Goods prize;
    // The last fight of the series decides. Without a win there the prize stays empty, and grant
    // and the reply get it so.
    if (fights.back().isWon()) prize = {{map.integer("itemid"), map.amount("gift")}};
    grant(realm, player, prize);
    return multiFightReply("dailyAct", fights, prize);
}

} // namespace

void addTrial(Handlers& handlers) {
    handlers.player["udailyinfo"] = attempts;
    handlers.player["dailyFriendList"] = offers;
    handlers.player["friendHelp"] = invite;
    handlers.player["getHelpInfo"] = history;
    handlers.player["dailyAct"] = fightTrial;
}

} // namespace sandbox
