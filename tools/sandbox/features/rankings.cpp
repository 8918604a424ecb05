/*
 * Builds the ranking lists: heroes by power, overall and per job, the arena's ladder, and guilds
 * by the summed power of their members. Nothing is stored here; each request computes its lists
 * anew from the realm. Hero and arena lists share playerEntry for their rows, and guild rows are
 * put together separately. TopTop answers with all six lists at once, while the other handlers
 * return a single one.
 */
#include <algorithm>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/arena.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/standings.h"

namespace sandbox {
namespace {

constexpr std::size_t rankingLength = 20;
constexpr int guildLeaderPost = 1000;

// A player without a guild gets an empty cname, and the sig field is present only when a signature
// is found under the player's name.
Json playerEntry(Realm& realm, const Player& player) {
    const Guild* guild = guildOf(realm, player);
    Json entry = {{"uid", player.uid},
                  {"ujob", player.ujob},
                  {"sex", player.sex},
                  {"ulv", player.ulv},
                  {"uname", player.uname},
                  {"cname", guild ? guild->cname : ""},
                  {"zhanli", power(realm, player)}};
    const auto& signatures = stateOf<RankingData>(realm.world).signatures;
    if (const auto sig = signatures.find(player.uname); sig != signatures.end()) entry["sig"] = sig->second;
    return entry;
}

/// The strongest heroes, of one job or of all (0), strongest first.
Json strongest(Realm& realm, int job) {
    // Power is computed once per hero before sorting, so that the comparisons work on plain
    // numbers. The pointers refer into the realm's map, which must not lose players while they are
    // in use.
    std::vector<std::pair<Amount, const Player*>> heroes;
    for (const auto& [uid, player] : realm.world.players) {
        if (player.ujob != 0 && (job == 0 || player.ujob == job))
            heroes.emplace_back(power(realm, player), &player);
    }
    // Being stable, the sort leaves heroes of equal power in the order of the players map.
    std::ranges::stable_sort(heroes, std::greater{}, &std::pair<Amount, const Player*>::first);
    Json list = Json::array();
    for (const auto& [strength, player] : heroes) {
        if (list.size() == rankingLength) break;
        list.push_back(playerEntry(realm, *player));
    }
    return list;
}

/// The arena's best, from its ladder.
Json arenaBest(Realm& realm) {
    Json list = Json::array();
    for (const Amount uid : arena::ladderOrder(realm)) {
        const auto player = realm.world.players.find(uid);
        // A ladder uid without a player is passed over before it takes a place, so the list still
        // fills up to its full length.
        if (player == realm.world.players.end()) continue;
        if (list.size() == rankingLength) break;
        Json entry = playerEntry(realm, player->second);
        entry["score"] = arena::scoreOf(realm, uid);
        // The entry is not in the list yet, so the first one gets index 1. Skipped uids leave no
        // gap in the numbering.
        entry["index"] = list.size() + 1;
        list.push_back(entry);
    }
    return list;
}

/// The guilds by the power of all their members, each named with its leader.
Json strongestGuilds(Realm& realm) {
    std::vector<Json> guilds;
    for (const Guild& guild : allGuilds(realm)) {
        Amount strength = 0;
        // The uid of 0 stays if no member holds the leader's post; otherwise the leader's details
        // are merged over it below.
        Json entry = {{"uid", 0}, {"cname", guild.cname}, {"cid", guild.cid}, {"clv", guild.clv}};
        for (const Player* member : membersOf(realm, guild)) {
            // Added before the post is checked, since the power of each member counts, not just
            // the leader's.
            strength += power(realm, *member);
            if (postIn(guild, *member) != guildLeaderPost) continue;
            entry.update(Json{{"uid", member->uid},
                              {"ujob", member->ujob},
                              {"sex", member->sex},
                              {"ulv", member->ulv},
                              {"uname", member->uname}});
        }
        entry["zhanli"] = strength;
        guilds.push_back(entry);
    }
    std::ranges::stable_sort(guilds, std::greater{},
                             [](const Json& entry) { return entry["zhanli"].get<Amount>(); });
    // Cut only after sorting, so the guilds dropped are the weakest. The size check keeps a
    // shorter list from being padded with null entries.
    if (guilds.size() > rankingLength) guilds.resize(rankingLength);
    return guilds;
}

/// Every list of the rankings screen, in the order of its kinds.
Json lists(Realm& realm) {
    // The order is part of the answer, as the lists carry no names: all jobs, jobs 1 to 3, arena,
    // guilds.
    return Json::array({strongest(realm, 0), strongest(realm, 1), strongest(realm, 2), strongest(realm, 3),
                        arenaBest(realm), strongestGuilds(realm)});
}

} // namespace

void addRankings(Handlers& handlers) {
    handlers.player["TopTop"] = [](Call& call) { return success(lists(call.realm)); };
    handlers.player["TopZhanLi"] = [](Call& call) { return success(strongest(call.realm, 0)); };
    handlers.player["TopZhanShi"] = [](Call& call) { return success(strongest(call.realm, 1)); };
    handlers.player["TopLieRen"] = [](Call& call) { return success(strongest(call.realm, 2)); };
    handlers.player["TopFaShi"] = [](Call& call) { return success(strongest(call.realm, 3)); };
    handlers.player["TopClub"] = [](Call& call) { return success(strongestGuilds(call.realm)); };
}

} // namespace sandbox
