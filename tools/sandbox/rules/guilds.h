#pragma once

#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace sandbox {

/// A guild of the seeded world. Its members are computer players, and accounts that join when they are made.
struct Guild {
    struct News {
        std::string type, uname, uname2;
        /// Seconds before the world was seeded.
        double ago = 0;
        /// When it happened since, in seconds since 1970; 0 for seeded news.
        double at = 0;
    };
    Amount cid = 0;
    std::string cname, note, xuanyan;
    int clv = 1, maxcount = 20, allow = 1, shoplv = 0;
    Amount exp = 0, zhanli = 0;
    /// The full health of the guild's boss; 0 while it has none.
    Amount bosshp = 0;
    /// Post by uid; the leader's is 1000.
    std::map<Amount, int> posts;
    /// Post by the name of an account.
    std::map<std::string, int> accounts;
    /// What befell an account of `accounts` before it first played, by its name: `blessedBy` [name, seconds
    /// before] and `raidedBy` [name, seconds before], the newest first.
    std::map<std::string, Json> pasts;
    std::vector<News> news;
    /// Who asks to join, and when.
    std::map<Amount, double> requests;
    /// When a computer player last asked to join; they ask now and then.
    double computerAsked = 0;
};

/// Puts the player in the guild with that post, with a line in its news.
void enter(Realm& realm, Guild& guild, Player& player, int post);
/// Takes the guild out of the world.
void dissolve(Realm& realm, Amount cid);
Guild* guildById(Realm& realm, Amount cid);
/// An id that no guild has had.
Amount newGuildId(Realm& realm);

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
