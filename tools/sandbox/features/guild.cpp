#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules/guild_works.h"
#include "sandbox/rules/guilds.h"

namespace sandbox {
namespace {

constexpr int leader = 1000;

std::string leaderOf(const Realm& realm, const Guild& guild) {
    for (const auto& [uid, post] : guild.posts) {
        if (post == leader) return realm.world.players.at(uid).uname;
    }
    return "";
}

int countOf(const Guild& guild) {
    return static_cast<int>(guild.posts.size() + guild.accounts.size());
}

Json membershipOf(const Guild& guild, Player& player) {
    Json membership = {{"cid", guild.cid}, {"state", postIn(guild, player)},
                       {"donate", 0},      {"score", 0},
                       {"totalscore", 0},  {"sendequip", 0},
                       {"tempscore", 0},   {"bossts", 0},
                       {"buff", 0}};
    for (int i = 1; i <= 6; ++i) membership["citem" + std::to_string(i)] = 0;
    for (int i = 1; i <= 8; ++i) membership["cskill" + std::to_string(i)] = 100 * i;
    addContribution(player, membership);
    return membership;
}

Json recordOf(const Realm& realm, const Guild& guild) {
    return {{"cid", guild.cid},
            {"cname", guild.cname},
            {"hname", leaderOf(realm, guild)},
            {"clv", guild.clv},
            {"exp", guild.exp},
            {"count", countOf(guild)},
            {"maxcount", guild.maxcount},
            {"note", guild.note},
            {"xuanyan", guild.xuanyan},
            {"allow", guild.allow},
            {"zhanli", guild.zhanli},
            {"shoplv", guild.shoplv},
            {"prayleft", -1},
            {"bossleft", 0},
            {"bosshp", 0},
            {"bosstemphp", 0}};
}

Json newsOf(const Guild& guild) {
    Json news = Json::array();
    for (const auto& each : guild.news)
        news.push_back(
            {{"type", each.type}, {"uname", each.uname}, {"uname2", each.uname2}, {"time", each.ago}});
    return news;
}

Json offersFor(const Realm& realm, const std::vector<Guild>& guilds) {
    Json offers = Json::array();
    for (const Guild& guild : guilds) {
        offers.push_back({{"cid", guild.cid},
                          {"cname", guild.cname},
                          {"hname", leaderOf(realm, guild)},
                          {"xuanyan", guild.xuanyan},
                          {"count", countOf(guild)},
                          {"maxcount", guild.maxcount},
                          {"zhanli", guild.zhanli},
                          {"allow", guild.allow}});
    }
    return offers;
}

/// [1, membership, guild, news] for a member, [2, the guilds on offer] for another.
Json myClub(Call& call) {
    const Guild* guild = guildOf(call.realm, call.player);
    if (!guild) return Json::array({2, offersFor(call.realm, allGuilds(call.realm))});
    return success(membershipOf(*guild, call.player), recordOf(call.realm, *guild), newsOf(*guild));
}

} // namespace

void addGuild(Handlers& handlers) {
    handlers.player["getMyClub"] = myClub;
    handlers.player["buyClub"] = [](Call&) -> Json { throw Refusal("您还没有加入公会"); };
}

} // namespace sandbox
