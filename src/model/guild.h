#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/command.h"

namespace ember {

/// A post in a guild. Any value the server sends other than these counts as a plain member.
enum class Post { Member = 1, ViceLeader = 100, Leader = 1000 };

Post postOf(Amount state);
/// "会员", "副会长" or "会长", untranslated.
std::string_view postName(Post post);
/// Whether the post may manage the guild: its settings, its requests, removing members.
inline bool manages(Post post) {
    return post != Post::Member;
}

/// The player's membership of a guild.
struct ClubMembership {
    Amount cid = 0;
    Post post = Post::Member;
    /// The guild contribution, the currency of the guild exchange.
    Amount donate = 0;
    Amount score = 0, totalscore = 0;
    /// How many of each of the six guild-shop goods the player has bought.
    std::array<Amount, 6> boughtGoods{};
    /// Each guild skill as 100 × its number plus its level, level 0 being not learnt.
    std::array<int, 8> skills{};
    /// Equipment gifts sent today.
    int sendequip = 0;
    /// Damage in the guild boss fight.
    Amount tempscore = 0;
    Amount bossts = 0;
    int buff = 0;

    static ClubMembership from(const Value& record);
};

/// The guild itself.
struct ClubRecord {
    Amount cid = 0;
    std::string cname, hname;
    int clv = 0;
    Amount exp = 0;
    int count = 0, maxcount = 0;
    /// The notice, and the manifesto (xuanyan).
    std::string note, xuanyan;
    /// 1: a request must be accepted; else a player whose power reaches `zhanli` joins at once.
    int allow = 0;
    Amount zhanli = 0;
    int shoplv = 0;
    /// Seconds left of the worship window; none when absent or below 0.
    std::optional<double> prayleft;
    double bossleft = 0;
    Amount bosshp = 0, bosstemphp = 0;

    static ClubRecord from(const Value& record);
};

/// One item of the guild's news.
struct ClubNewsEntry {
    /// "join", "attack1" or "attack2".
    std::string type;
    std::string uname, uname2;
    /// Seconds since the event.
    double time = 0;

    static ClubNewsEntry from(const Value& entry);
};

class Lang;
/// The line of one news item, by its kind; empty for a kind there is no line for.
std::string newsLine(const Lang& tr, const ClubNewsEntry& news);
/// The news as the guild home lists it: the newest first, which is the least time since the event.
std::vector<ClubNewsEntry> newestFirst(std::vector<ClubNewsEntry> news);

/// One guild on offer to a player without one.
struct ClubListEntry {
    Amount cid = 0;
    std::string cname, hname, xuanyan;
    int count = 0, maxcount = 0;
    Amount zhanli = 0;
    int allow = 0;

    static ClubListEntry from(const Value& entry);
};

/// One member of a guild.
struct ClubMemberEntry {
    /// Seconds away below which a member counts as online.
    static constexpr double onlineWithin = 600;

    Amount uid = 0;
    std::string uname;
    int ulv = 0, ujob = 0, sex = 0;
    Amount zhanli = 0;
    Post post = Post::Member;
    double tsleave = 0;
    /// The home cell on the territory map; 0 and 0 for none.
    int x = 0, y = 0;
    Amount score = 0, tempscore = 0, clbmoney = 0;

    bool online() const { return tsleave < onlineWithin; }
    static ClubMemberEntry from(const Value& entry);
};

/// A player who asks to join the guild, and when, on the device's clock.
struct JoinRequest {
    Amount uid = 0;
    std::string uname;
    int ulv = 0, ujob = 0, sex = 0;
    Amount zhanli = 0;
    double ts = 0;

    static JoinRequest from(const Value& entry);
};

/// One guild of the guild ranking, in rank order.
struct ClubRankRow {
    Amount cid = 0;
    std::string cname;
    int clv = 0;
    /// The leader's name.
    std::string uname;

    static ClubRankRow from(const Value& entry);
};

/// That element of a reply, which must be a record; else `BadReply`.
const Value& needMap(const Reply& reply, std::size_t position);

/// The reply to "getMyClub": the player's guild with its news, or, for a player in none, the guilds on offer.
struct MyClub {
    static constexpr std::string_view name = "getMyClub";
    static constexpr std::array success{1, 2};
    static constexpr int noGuild = 2;

    bool isMember = false;
    ClubMembership membership;
    ClubRecord record;
    std::optional<std::vector<ClubNewsEntry>> news;
    std::vector<ClubListEntry> offers;

    static MyClub read(const Reply& reply);
};

/// What the client knows of the player's guild. It belongs to one logged-in player, so the next account
/// starts without it.
struct GuildModel {
    std::optional<ClubMembership> myclub;
    std::optional<ClubRecord> sysclub;
    std::optional<std::vector<ClubNewsEntry>> info;
    /// The balance of the guild exchange, copied from `myclub` whenever the guild home shows.
    Amount donate = 0;
    /// The guild list: the guilds on offer, and per row whether it is unfolded.
    std::vector<ClubListEntry> clubs;
    std::vector<bool> unfold;

    /// Takes a reply: a member's replaces the guild, a non-member's empties it and fills the list.
    void take(const MyClub& reply);
    void takeGuild(const MyClub& reply);
    void takeOffers(std::vector<ClubListEntry> offers);
    void forgetGuild();
};

} // namespace ember
