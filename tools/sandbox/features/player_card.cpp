/*
 * Answers requests for a player's card and a guild's member list, and carries out what guild
 * officers do to a member: remove, promote, demote or hand over the lead. The four actions share
 * one path: deedOf finds the guild and the target and reads both posts, the action compares them,
 * and setPost writes the result. Each action finishes its checks before its first write.
 * addPlayerCard ties the functions to the request names.
 */
#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/guild_works.h"
#include "sandbox/rules/guilds.h"
#include "sandbox/rules/presence.h"

namespace sandbox {
namespace {

// Posts are compared as ranks, so their order matters: kick relies on member < viceLeader <
// leader.
constexpr int member = 1, viceLeader = 100, leader = 1000;

// The uid may come straight from a request, so an unknown one is refused before the iterator is
// used. The reference points at the realm's own record, not at a copy.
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
    // On foot, horse is 0 and horseep stays an empty text; horseStats is asked only for a rider.
    const bool rides = player.horse.ridden != 0;
    const Json looks = {{"horse", player.horse.ridden},
                        {"ep", statsText(wornStats(call.realm, player, 0))},
                        {"horseep", rides ? statsText(horseStats(player)) : ""},
                        {"partneraura", ""}};
    Json worn = Json::array();
    for (const Piece* piece : wornBy(player, 0)) worn.push_back(*piece);
    return success(who, looks, worn);
}

/// The caller's guild, which must be the one named, and the member acted on, who must be in it.
struct Deed {
    Guild& guild;
    Player& target;
    int own, theirs;
};

// Reads both posts before anything is written. The target is never the caller, so a leader cannot
// kick or demote themselves, and the two writes of transfer concern two different players.
Deed deedOf(Call& call) {
    Guild* guild = guildOf(call.realm, call.player);
    require(guild && guild->cid == call.args.amount(1), "您还没有加入公会");
    Player& target = playerOf(call.realm, call.args.amount(0));
    const int theirs = postIn(*guild, target);
    require(theirs != 0 && target.uid != call.player.uid, "该玩家不是本公会成员");
    return {*guild, target, postIn(*guild, call.player), theirs};
}

// The target's post must be strictly lower: a vice leader (100) can remove a member (1), but
// neither another vice leader (100) nor the leader (1000).
Json kick(Call& call) {
    const Deed deed = deedOf(call);
    require(deed.own >= viceLeader && deed.theirs < deed.own, "只有会长和副会长可以进行此操作");
    // Post 0 is what deedOf reads as not belonging to the guild.
    setPost(deed.guild, deed.target, 0);
    return success();
}

Json appoint(Call& call) {
    const Deed deed = deedOf(call);
    require(deed.own == leader, "只有会长可以进行此操作");
    require(deed.theirs == member, "该玩家已经是副会长");
    setPost(deed.guild, deed.target, viceLeader);
    return success();
}

Json demote(Call& call) {
    const Deed deed = deedOf(call);
    require(deed.own == leader, "只有会长可以进行此操作");
    require(deed.theirs == viceLeader, "该玩家不是副会长");
    setPost(deed.guild, deed.target, member);
    return success();
}

// The target may hold any post in the guild, so a plain member can become leader directly. The
// caller steps down to vice leader in the same call; without the second write the guild would have
// two leaders.
Json transfer(Call& call) {
    const Deed deed = deedOf(call);
    require(deed.own == leader, "只有会长可以进行此操作");
    setPost(deed.guild, deed.target, leader);
    setPost(deed.guild, call.player, viceLeader);
    return success();
}

/// The members of the player's own guild.
Json guildMembers(Call& call) {
    Guild* guild = guildOf(call.realm, call.player);
    require(guild && guild->cid == call.args.amount(0), "您还没有加入公会");
    Json members = Json::array();
    for (const Player* member : membersOf(call.realm, *guild)) {
        // membersOf yields const players; the lookup by uid gives the mutable record that is
        // passed to contributionOf.
        Player* each = &call.realm.world.players.at(member->uid);
        const Contribution& theirs = contributionOf(*each);
        members.push_back({{"uid", each->uid},
                           {"uname", each->uname},
                           {"ulv", each->ulv},
                           {"ujob", each->ujob},
                           {"sex", each->sex},
                           {"zhanli", power(call.realm, *each)},
                           {"state", postIn(*guild, *each)},
                           {"tsleave", secondsAway(call.realm, call.realm.world.players.at(each->uid))},
                           {"x", 0},
                           {"y", 0},
                           {"score", 0},
                           {"tempscore", theirs.bossDamage},
                           {"clbmoney", theirs.donated}});
    }
    return success(members);
}

} // namespace

/// The player card of anyone, and the leaders' actions on the members of their guild.
void addPlayerCard(Handlers& handlers) {
    handlers.player["getPvpDetail"] = playerDetail;
    handlers.player["delMember"] = kick;
    handlers.player["upMember"] = appoint;
    handlers.player["downMember"] = demote;
    handlers.player["changeClub"] = transfer;
    handlers.player["getClubMember"] = guildMembers;
}

} // namespace sandbox
