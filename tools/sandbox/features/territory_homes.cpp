#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/homes.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/world_map.h"

namespace sandbox {
namespace {

constexpr int leaderPost = 1000;

const Guild* guildWithId(Realm& realm, Amount cid) {
    for (const Guild& guild : allGuilds(realm))
        if (guild.cid == cid) return &guild;
    return nullptr;
}

/// The name that a held castle goes by: its guild's leader's.
std::string holderName(Realm& realm, Amount cid) {
    const Guild* guild = guildWithId(realm, cid);
    if (!guild) return "";
    for (const auto& [uid, post] : guild->posts) {
        const auto found = realm.world.players.find(uid);
        if (post == leaderPost && found != realm.world.players.end()) return found->second.uname;
    }
    return guild->cname;
}

Json castleOwners(Realm& realm) {
    Json list = Json::array();
    for (const world::Castle& castle : world::castles(realm))
        list.push_back({{"x", castle.x}, {"y", castle.y}, {"cid", castle.cid}});
    return list;
}

Json castleRecords(Realm& realm) {
    Json list = Json::array();
    for (const world::Castle& castle : world::castles(realm))
        list.push_back({{"order", castle.order},
                        {"level", castle.level},
                        {"cid", castle.cid},
                        {"uname", holderName(realm, castle.cid)}});
    return list;
}

/// The homes of the player's guild: the leader's, and the other members'.
Json guildHomes(Call& call) {
    Json leaders = Json::array(), members = Json::array();
    Guild* guild = guildOf(call.realm, call.player);
    if (!guild) return success(leaders, members, Json::array());
    for (auto& [uid, player] : call.realm.world.players) {
        const int post = postIn(*guild, player);
        const world::Cell* home = post == 0 ? nullptr : world::homeOf(call.realm, uid);
        if (!home) continue;
        (post == leaderPost ? leaders : members).push_back({{"x", home->x}, {"y", home->y}});
    }
    return success(leaders, members, Json::array());
}

} // namespace

/// Building a home in the territory, the castles' holders, and the overview's homes of the guild.
void addTerritoryHomes(Handlers& handlers) {
    handlers.player["getMyManor"] = [](Call& call) {
        settleMarches(call.realm);
        return homeReply(call.realm, call.player, Json::array());
    };
    handlers.player["buildManor"] = [](Call& call) { return success(beginHome(call.realm, call.player)); };
    handlers.player["getAllCastle"] = [](Call& call) { return success(castleOwners(call.realm)); };
    handlers.player["getAllCastleInfo"] = [](Call& call) { return success(castleRecords(call.realm)); };
    handlers.player["getSmallWorldInfo"] = guildHomes;
}

} // namespace sandbox
