/*
 * Keeps friendships, requests, searches, recruiting and letters between players. Each request is
 * noted on both sides, in asked of the sender and askedBy of the receiver, and the commands change
 * the two together. Computer players have no process of their own: settleFriendships works out
 * their answers and requests from the time passed, whenever the player opens the list of friends
 * or of requests. The other commands act at once and refuse what does not fit.
 */
#include <algorithm>
#include <charconv>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/rules/friendships.h"
#include "sandbox/rules/mailbox.h"

namespace sandbox {

namespace {

/// A computer player answers a request after this long, and asks a player to be friends this often.
constexpr double computerAnswers = 30, computerAsks = 600;
// In bytes, as std::string counts them: forty characters of three bytes each in UTF-8.
constexpr std::size_t longestLetter = 120;

bool isComputer(const Player& player) {
    return player.account.empty();
}

Player* findPlayer(Realm& realm, Amount uid) {
    const auto found = realm.world.players.find(uid);
    return found == realm.world.players.end() ? nullptr : &found->second;
}

// For commands that need the player to exist; findPlayer serves those that can go on without.
Player& existing(Realm& realm, Amount uid) {
    Player* player = findPlayer(realm, uid);
    require(player != nullptr, "玩家不存在");
    return *player;
}

/// What the computer players have done since the player last looked.
void settleFriendships(Call& call) {
    auto& mine = stateOf<Friendships>(call.player);
    const double now = call.realm.now();
    // A copy, so that the loop stays valid if befriending changes the player's own requests.
    const auto asked = mine.asked;
    for (const auto& [uid, when] : asked) {
        Player* other = findPlayer(call.realm, uid);
        // The limit is tested anew for each request, since every acceptance adds a friend. A
        // request left unanswered here stays for a later look.
        if (other && isComputer(*other) && when + computerAnswers <= now && mine.friends.size() < mostFriends)
            befriend(call.player, *other);
    }
    // At most one computer player asks per look, however long the player was away.
    if (mine.computerAsked + computerAsks > now) return;
    for (auto& [uid, other] : call.realm.world.players) {
        // Passes over friends and those whose request still waits. When nobody is left,
        // computerAsked stays as it was and the next look searches again.
        if (!isComputer(other) || areFriends(call.player, uid) || mine.askedBy.contains(uid)) continue;
        mine.askedBy[uid] = now;
        mine.computerAsked = now;
        return;
    }
}

/// Computer players, who never log in, are online now and then, by their id.
Amount secondsAway(const Realm& realm, const Player& player) {
    if (!isComputer(player)) return 0;
    const Amount hour = static_cast<Amount>(realm.now() / 3600);
    // Online for one hour in three: id 7 is there in hour 2, as 9 divides by 3, and in hour 3
    // counts as 8 hours away. The time away depends on the id alone and runs from 1 to 24 hours.
    return (player.uid + hour) % 3 == 0 ? 0 : 3600 * (1 + player.uid % 24);
}

Json playerEntry(Call& call, const Player& player) {
    return {{"uid", player.uid},   {"uname", player.uname},
            {"ujob", player.ujob}, {"sex", player.sex},
            {"ulv", player.ulv},   {"zhanli", power(call.realm, player)},
            {"cid", ""},           {"cname", ""}};
}

Json friendList(Call& call) {
    settleFriendships(call);
    Json list = Json::array();
    for (const Amount uid : stateOf<Friendships>(call.player).friends) {
        // Ids that no longer belong to a player are left out of the reply but stay among the
        // friends.
        if (const Player* other = findPlayer(call.realm, uid))
            list.push_back({{"uid", uid},
                            {"uname", other->uname},
                            {"tsleft", secondsAway(call.realm, *other)},
                            {"isNew", 0}});
    }
    return success(list, mostFriends);
}

Json requestList(Call& call) {
    settleFriendships(call);
    Json list = Json::array();
    for (const auto& [uid, when] : stateOf<Friendships>(call.player).askedBy) {
        if (const Player* other = findPlayer(call.realm, uid)) {
            Json entry = playerEntry(call, *other);
            entry["pvetime"] = static_cast<Amount>(when);
            list.push_back(std::move(entry));
        }
    }
    return success(list);
}

Json askFriend(Call& call) {
    Player& other = existing(call.realm, call.args.amount(0));
    require(other.uid != call.player.uid, "不能添加自己为好友");
    require(!areFriends(call.player, other.uid), "对方已经是您的好友");
    require(stateOf<Friendships>(call.player).friends.size() < mostFriends, "好友数量已达上限");
    // Asking again overwrites the time, so a computer player's thirty seconds begin anew.
    stateOf<Friendships>(call.player).asked[other.uid] = call.realm.now();
    stateOf<Friendships>(other).askedBy[call.player.uid] = call.realm.now();
    return success();
}

Json acceptFriend(Call& call) {
    auto& mine = stateOf<Friendships>(call.player);
    Player& other = existing(call.realm, call.args.amount(0));
    // Only a request received can be accepted; then both sides need room, as the friendship counts
    // for each.
    require(mine.askedBy.contains(other.uid), "申请不存在");
    require(mine.friends.size() < mostFriends, "好友数量已达上限");
    require(stateOf<Friendships>(other).friends.size() < mostFriends, "对方好友数量已达上限");
    befriend(call.player, other);
    return success();
}

Json refuseFriend(Call& call) {
    const Amount uid = call.args.amount(0);
    // The check itself removes the request. The sender's side is cleared afterwards, which does
    // nothing for a computer player's request, as that was noted only here.
    require(stateOf<Friendships>(call.player).askedBy.erase(uid) > 0, "申请不存在");
    if (Player* other = findPlayer(call.realm, uid))
        stateOf<Friendships>(*other).asked.erase(call.player.uid);
    return success();
}

Json deleteFriend(Call& call) {
    Player& other = existing(call.realm, call.args.amount(0));
    require(areFriends(call.player, other.uid), "对方不是您的好友");
    // Both lists must lose the entry, or one player would still see the other as a friend.
    std::erase(stateOf<Friendships>(call.player).friends, other.uid);
    std::erase(stateOf<Friendships>(other).friends, call.player.uid);
    return success();
}

Json searchById(Call& call) {
    return success(playerEntry(call, existing(call.realm, call.args.amount(0))));
}

Json searchByName(Call& call) {
    const std::string name = call.args.text(0);
    // The name must match exactly; the first match in the order of the realm's players is
    // returned.
    for (const auto& [uid, player] : call.realm.world.players)
        if (player.uname == name) return success(playerEntry(call, player));
    throw Refusal("玩家不存在");
}

/// The code is the inviting friend's id.
Json recruitCode(Call& call) {
    auto& mine = stateOf<Friendships>(call.player);
    // 0 stands for no code used yet; each player can enter one only once.
    require(mine.recruitedBy == 0, "您已经输入过招募码");
    const std::string code = call.args.text(0);
    Amount uid = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), uid);
    // The whole text must be a number: 12a stops the parser before its end and is refused, and an
    // empty text gives an error.
    require(error == std::errc{} && end == code.data() + code.size(), "招募码不正确");
    Player* inviter = findPlayer(call.realm, uid);
    require(inviter != nullptr && inviter->uid != call.player.uid, "招募码不正确");
    mine.recruitedBy = inviter->uid;
    befriend(call.player, *inviter);
    return success();
}

Json letter(Call& call) {
    Player& to = existing(call.realm, call.args.amount(0));
    const std::string text = call.args.text(1);
    require(text.size() <= longestLetter, "您输入的字太长了");
    // The sender's id travels as count, beside the name. The two need not be friends.
    sendMail(call.realm, to, mail::letter, call.player.uname, text, {{"count", call.player.uid}});
    return success();
}

} // namespace

// Here reqFriend sends a request, while addFriend accepts one and delReqFriend refuses it.
void addFriends(Handlers& handlers) {
    handlers.player["friendList"] = friendList;
    handlers.player["friendReqlist"] = requestList;
    handlers.player["reqFriend"] = askFriend;
    handlers.player["addFriend"] = acceptFriend;
    handlers.player["delReqFriend"] = refuseFriend;
    handlers.player["delFriend"] = deleteFriend;
    handlers.player["selectByUid"] = searchById;
    handlers.player["selectByName"] = searchByName;
    handlers.player["zhaomuFriend"] = recruitCode;
    handlers.player["mailToFriend"] = letter;
}

} // namespace sandbox
