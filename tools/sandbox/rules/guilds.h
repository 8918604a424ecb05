#pragma once

#include "sandbox/realm.h"

namespace sandbox {

/// A guild of the seeded world. Its members are computer players, and accounts that join when they are made.
struct Guild {
    struct News {
        std::string type, uname, uname2;
        /// Seconds before the world was seeded.
        double ago = 0;
    };
    Amount cid = 0;
    std::string cname, note, xuanyan;
    int clv = 1, maxcount = 20, allow = 1, shoplv = 0;
    Amount exp = 0, zhanli = 0;
    /// Post by uid; the leader's is 1000.
    std::map<Amount, int> posts;
    /// Post by the name of an account.
    std::map<std::string, int> accounts;
    std::vector<News> news;
};

/// The guilds of the data file among the resources, made once for a world.
void seedGuilds(Realm& realm, const std::string& resourceFolder);

/// The guild that the player is in; null for none.
Guild* guildOf(Realm& realm, const Player& player);
/// The post of the player in that guild.
int postIn(const Guild& guild, const Player& player);
std::vector<Guild>& allGuilds(Realm& realm);
/// Gives the player that post in the guild; 0 takes them out of it.
void setPost(Guild& guild, const Player& player, int post);
/// The players of the guild who play in this world.
std::vector<const Player*> membersOf(const Realm& realm, const Guild& guild);

} // namespace sandbox
