/*
 * Holds the guilds in the world's state and answers who belongs to which. Membership has two
 * sources, posts by uid and posts by account name; postIn merges them, and membersOf and guildOf
 * build on it, so a post of 0 means outside. seedGuilds fills the list once from the data file,
 * and newGuildId continues the numbering from there. Guild pointers and references lead into a
 * vector, so adding or dissolving a guild can invalidate them.
 */
#include "sandbox/rules/guilds.h"

#include <fstream>

#include "sandbox/rules/guild_works.h"
#include "sandbox/rules/population.h"
#include "sandbox/wire.h"

namespace sandbox {

SANDBOX_FIELDS(Guild::News, type, uname, uname2, ago, at)
SANDBOX_FIELDS(Guild, cid, cname, note, xuanyan, clv, maxcount, allow, shoplv, exp, zhanli, bosshp, posts,
               accounts, pasts, news, requests, computerAsked)

namespace {

struct Guilds {
    static constexpr const char* key = "guilds";
    bool seeded = false;
    std::vector<Guild> guilds;
    Amount nextCid = 0;
};
SANDBOX_FIELDS(Guilds, seeded, guilds, nextCid)

// Guild ids lie apart from those of players and pieces.
constexpr Amount firstGuildId = 801;

/// A member is written [name, post], or [name, post, resources donated, damage done to the boss].
Guild guildFrom(Realm& realm, const Json& data, Amount cid) {
    Guild guild{.cid = cid,
                .cname = data.at("cname"),
                .note = data.value("note", ""),
                .xuanyan = data.value("xuanyan", ""),
                .clv = data.value("clv", 1),
                .maxcount = data.value("maxcount", 20),
                .allow = data.value("allow", 1),
                .shoplv = data.value("shoplv", 0),
                .exp = data.value("exp", Amount{0}),
                .zhanli = data.value("zhanli", Amount{0}),
                .bosshp = data.value("bosshp", Amount{0})};
    for (const Json& member : data.value("members", Json::array())) {
        // A name that yields uid 0 is left out of the guild, while any other uid must be among the
        // world's players, since at() throws otherwise.
        const Amount uid = computerNamed(realm, member.at(0));
        if (uid == 0) continue;
        guild.posts[uid] = member.at(1);
        // contributionOf marks the record as seeded before the file's figures go in, so a later
        // call returns them unchanged.
        Contribution& theirs = contributionOf(realm.world.players.at(uid));
        theirs.donated = member.size() > 2 ? member.at(2).get<Amount>() : 0;
        theirs.bossDamage = member.size() > 3 ? member.at(3).get<Amount>() : 0;
    }
    // An account is written [name, post], or [name, post, its past].
    for (const Json& account : data.value("accounts", Json::array())) {
        guild.accounts[account.at(0)] = account.at(1);
        if (account.size() > 2) guild.pasts[account.at(0)] = account.at(2);
    }
    for (const Json& news : data.value("news", Json::array()))
        guild.news.push_back({news.at(0), news.at(1), news.at(2), news.at(3)});
    return guild;
}

} // namespace

std::vector<Guild>& allGuilds(Realm& realm) {
    return stateOf<Guilds>(realm.world).guilds;
}

void seedGuilds(Realm& realm, const std::string& resourceFolder) {
    Guilds& held = stateOf<Guilds>(realm.world);
    // The flag is raised before reading, so a missing file leaves the world with no guilds and is
    // not tried again.
    if (std::exchange(held.seeded, true)) return;
    std::ifstream file(resourceFolder + "/sandbox/guilds.json");
    const Json data = file ? readDocument(file) : Json::object();
    // Three guilds in the file get 801, 802 and 803, and nextCid becomes 804.
    Amount cid = firstGuildId;
    for (const Json& each : data.value("guilds", Json::array()))
        held.guilds.push_back(guildFrom(realm, each, cid++));
    held.nextCid = cid;
}

void enter(Realm& realm, Guild& guild, Player& player, int post) {
    guild.posts[player.uid] = post;
    guild.requests.erase(player.uid);
    guild.news.push_back({.type = "join", .uname = player.uname, .at = realm.now()});
}

Guild* guildById(Realm& realm, Amount cid) {
    for (Guild& guild : allGuilds(realm)) {
        if (guild.cid == cid) return &guild;
    }
    return nullptr;
}

void dissolve(Realm& realm, Amount cid) {
    std::erase_if(allGuilds(realm), [cid](const Guild& guild) { return guild.cid == cid; });
}

Amount newGuildId(Realm& realm) {
    Guilds& held = stateOf<Guilds>(realm.world);
    // A world whose guilds were not seeded has a counter of 0: with two guilds held it starts at
    // 803. The counter is stored and moves on with each call, so the id of a dissolved guild is
    // not handed out again.
    if (held.nextCid < firstGuildId) held.nextCid = firstGuildId + static_cast<Amount>(held.guilds.size());
    return held.nextCid++;
}

int postIn(const Guild& guild, const Player& player) {
    // A post by uid wins over one by account name.
    if (const auto post = guild.posts.find(player.uid); post != guild.posts.end()) return post->second;
    const auto post = guild.accounts.find(player.account);
    // Computer players have an empty account, which must not match an entry.
    return post == guild.accounts.end() || player.account.empty() ? 0 : post->second;
}

void setPost(Guild& guild, const Player& player, int post) {
    const bool byAccount = !player.account.empty() && guild.accounts.contains(player.account);
    // Leaving clears both sources, for either one alone would keep the player a member.
    if (post == 0) {
        guild.posts.erase(player.uid);
        if (byAccount) guild.accounts.erase(player.account);
        return;
    }
    if (byAccount) {
        guild.accounts[player.account] = post;
    } else {
        guild.posts[player.uid] = post;
    }
}

std::vector<const Player*> membersOf(const Realm& realm, const Guild& guild) {
    std::vector<const Player*> members;
    for (const auto& [uid, player] : realm.world.players) {
        if (postIn(guild, player) != 0) members.push_back(&player);
    }
    return members;
}

Guild* guildOf(Realm& realm, const Player& player) {
    for (Guild& guild : allGuilds(realm)) {
        if (postIn(guild, player) != 0) return &guild;
    }
    return nullptr;
}

} // namespace sandbox
