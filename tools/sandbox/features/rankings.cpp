#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/guilds.h"

namespace sandbox {
namespace {

Player& playerOf(Realm& realm, Amount uid) {
    const auto found = realm.world.players.find(uid);
    require(found != realm.world.players.end(), "玩家不存在");
    return found->second;
}

/// Any player's card: who they are, their looks and bonuses, and what they wear.
Json playerDetail(Call& call) {
    Player& player = playerOf(call.realm, call.args.amount(0));
    const Guild* guild = guildOf(call.realm, player);
    const Json who = {{"uid", player.uid},
                      {"ujob", player.ujob},
                      {"sex", player.sex},
                      {"ulv", player.ulv},
                      {"uname", player.uname},
                      {"cname", guild ? guild->cname : ""},
                      {"zhanli", power(call.realm, player)},
                      {"nowchid", player.nowchid}};
    const bool rides = player.horse.ridden != 0;
    const Json looks = {{"horse", player.horse.ridden},
                        {"ep", statsText(wornStats(call.realm, player, 0))},
                        {"horseep", rides ? statsText(horseStats(player)) : ""},
                        {"partneraura", ""}};
    Json worn = Json::array();
    for (const Piece* piece : wornBy(player, 0)) worn.push_back(*piece);
    return success(who, looks, worn);
}

} // namespace

void addRankings(Handlers& handlers) {
    handlers.player["getPvpDetail"] = playerDetail;
}

} // namespace sandbox
