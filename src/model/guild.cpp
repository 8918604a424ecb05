/*
 * Reads guild replies into records and keeps the player's guild state current. The reply about
 * one's own guild has two shapes, a membership or a list of guilds on offer; `MyClub::read` tells
 * them apart by the result code, and `GuildModel::take` stores whichever came. The membership, the
 * guild's record and its news are set and cleared together. Helpers turn posts and news into text.
 */
#include "model/guild.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/text.h"

namespace ember {

// Only 100 and 1000 carry a rank; any other state, 0 included, is an ordinary member.
Post postOf(Amount state) {
    switch (state) {
    case 100: return Post::ViceLeader;
    case 1000: return Post::Leader;
    default: return Post::Member;
    }
}

std::string_view postName(Post post) {
    switch (post) {
    case Post::ViceLeader: return "副会长";
    case Post::Leader: return "会长";
    case Post::Member: break;
    }
    // Placed after the switch so that a value outside the listed posts also yields the member's
    // name. The texts are returned untranslated.
    return "会员";
}

ClubMembership ClubMembership::from(const Value& record) {
    ClubMembership membership{.cid = record["cid"].whole(),
                              .post = postOf(record["state"].whole()),
                              .donate = record["donate"].whole(),
                              .score = record["score"].whole(),
                              .totalscore = record["totalscore"].whole(),
                              .sendequip = record["sendequip"].integer(),
                              .tempscore = record["tempscore"].whole(),
                              .bossts = record["bossts"].whole(),
                              .buff = record["buff"].integer()};
    // The fields count from 1 and the arrays from 0: "citem1" goes to `boughtGoods[0]`, and
    // "cskill1" to `skills[0]`. The arrays' sizes decide how many fields are read.
    for (std::size_t i = 0; i < membership.boughtGoods.size(); ++i)
        membership.boughtGoods[i] = record[fmt::format("citem{}", i + 1)].whole();
    for (std::size_t i = 0; i < membership.skills.size(); ++i)
        membership.skills[i] = record[fmt::format("cskill{}", i + 1)].integer();
    return membership;
}

ClubRecord ClubRecord::from(const Value& record) {
    const Value& prayleft = record["prayleft"];
    // 0 still counts as praying, so the presence of a number is tested apart from its value. A
    // negative or absent number leaves `prayleft` unset.
    const bool praying = prayleft.strictNumber() && prayleft.number() >= 0;
    return {.cid = record["cid"].whole(),
            .cname = record["cname"].text(),
            .hname = record["hname"].text(),
            .clv = record["clv"].integer(),
            .exp = record["exp"].whole(),
            .count = record["count"].integer(),
            .maxcount = record["maxcount"].integer(),
            .note = record["note"].text(),
            .xuanyan = record["xuanyan"].text(),
            .allow = record["allow"].integer(),
            .zhanli = record["zhanli"].whole(),
            .shoplv = record["shoplv"].integer(),
            .prayleft = praying ? std::optional(prayleft.number()) : std::nullopt,
            .bossleft = record["bossleft"].number(),
            .bosshp = record["bosshp"].whole(),
            .bosstemphp = record["bosstemphp"].whole()};
}

// Filled by position, so the order must follow the struct's fields; swapping the two names would
// still compile.
ClubNewsEntry ClubNewsEntry::from(const Value& entry) {
    return {entry["type"].text(), entry["uname"].text(), entry["uname2"].text(), entry["time"].number()};
}

ClubListEntry ClubListEntry::from(const Value& entry) {
    return {.cid = entry["cid"].whole(),
            .cname = entry["cname"].text(),
            .hname = entry["hname"].text(),
            .xuanyan = entry["xuanyan"].text(),
            .count = entry["count"].integer(),
            .maxcount = entry["maxcount"].integer(),
            .zhanli = entry["zhanli"].whole(),
            .allow = entry["allow"].integer()};
}

// The post goes through `postOf` just as in the player's own membership, so one state code means
// the same rank in both.
ClubMemberEntry ClubMemberEntry::from(const Value& entry) {
    return {.uid = need(entry, "uid").whole(),
            .uname = need(entry, "uname").text(),
            .ulv = need(entry, "ulv").integer(),
            .ujob = need(entry, "ujob").integer(),
            .sex = need(entry, "sex").integer(),
            .zhanli = need(entry, "zhanli").whole(),
            .post = postOf(need(entry, "state").whole()),
            .tsleave = need(entry, "tsleave").number(),
            .x = need(entry, "x").integer(),
            .y = need(entry, "y").integer(),
            .score = need(entry, "score").whole(),
            .tempscore = need(entry, "tempscore").whole(),
            .clbmoney = need(entry, "clbmoney").whole()};
}

// The player's fields sit in the nested "uinfo", but the time belongs to the request itself.
JoinRequest JoinRequest::from(const Value& entry) {
    const Value& who = entry["uinfo"];
    return {.uid = who["uid"].whole(),
            .uname = who["uname"].text(),
            .ulv = who["ulv"].integer(),
            .ujob = who["ujob"].integer(),
            .sex = who["sex"].integer(),
            .zhanli = who["zhanli"].whole(),
            .ts = entry["ts"].number()};
}

ClubRankRow ClubRankRow::from(const Value& entry) {
    return {entry["cid"].whole(), entry["cname"].text(), entry["clv"].integer(), entry["uname"].text()};
}

// `ClubMembership::from` and `ClubRecord::from` read their fields without checking what kind of
// value they were given. The check is made here, and the exception names the position in the
// reply.
const Value& needMap(const Reply& reply, std::size_t position) {
    const Value& part = need(reply, position);
    if (!part.isMap()) throw BadReply(fmt::format("element {} is no record", position));
    return part;
}

MyClub MyClub::read(const Reply& reply) {
    // Having no guild is an ordinary answer here, not a failure: element 1 is then the list of
    // guilds on offer. Otherwise elements 1 to 3 are the membership, the guild and its news.
    if (reply.result() == noGuild) return {.offers = need(reply, 1).listOf<ClubListEntry>()};
    MyClub club{.isMember = true,
                .membership = ClubMembership::from(needMap(reply, 1)),
                .record = ClubRecord::from(needMap(reply, 2))};
    club.news = need(reply, 3).listOf<ClubNewsEntry>();
    return club;
}

// A member's reply leaves the stored offers as they were. Without a guild, the old guild's data is
// dropped before the offers are stored, so nothing of it lingers beside them.
void GuildModel::take(const MyClub& reply) {
    if (reply.isMember) return takeGuild(reply);
    forgetGuild();
    takeOffers(reply.offers);
}

void GuildModel::takeGuild(const MyClub& reply) {
    myclub = reply.membership;
    sysclub = reply.record;
    info = reply.news;
}

// `unfold` holds one flag for each offer, at the same index, so both must change together. A new
// list starts with every flag false. The size is taken from `clubs` because `offers` has been
// moved from by then.
void GuildModel::takeOffers(std::vector<ClubListEntry> offers) {
    clubs = std::move(offers);
    unfold.assign(clubs.size(), false);
}

void GuildModel::forgetGuild() {
    myclub.reset();
    sysclub.reset();
    info.reset();
}

// An unknown type gives an empty text. Only "attack1" uses the second name, that of the member
// under attack.
std::string newsLine(const Lang& tr, const ClubNewsEntry& news) {
    if (news.type == "join") return tr("{1} 加入了公会", news.uname);
    if (news.type == "attack1") return tr("{1} 正在攻击成员 {2}", news.uname, news.uname2);
    if (news.type == "attack2") return tr("{1} 正在攻击我们的城堡", news.uname);
    return {};
}

// The smallest `time` comes first, and entries with equal times keep their order: 30, 5, 30
// becomes 5, 30, 30 with the two 30s as they stood. The list is taken by value, so sorting leaves
// a caller's own copy alone.
std::vector<ClubNewsEntry> newestFirst(std::vector<ClubNewsEntry> news) {
    std::ranges::stable_sort(news, {}, &ClubNewsEntry::time);
    return news;
}

} // namespace ember
