#pragma once

#include "core/command.h"
#include "model/friend_requests.h"

namespace ember::friends {

/// One friend of the "friendList" reply.
struct FriendEntry {
    Amount uid = 0;
    std::string uname;
    /// Below `onlineBelow` the name shows in green.
    Amount tsleft = 0;
    /// The server keeps unread private lines from this friend.
    bool isNew = false;

    static constexpr Amount onlineBelow = 60;
    static FriendEntry from(const Value& entry) {
        return {entry["uid"].whole(), entry["uname"].text(), entry["tsleft"].whole(),
                entry["isNew"].integer() == 1};
    }
};

/// One private line kept for a friend.
struct PrivateLine {
    Amount sendUid = 0;
    Amount toUid = 0;
    /// The sender's, as the chat frame carries them.
    std::string name;
    int sex = 0;
    /// The whole message record.
    Value sendMsg;
};

/// "friendList": the friends and the most one may have.
struct FriendList {
    static constexpr std::string_view name = "friendList";
    std::vector<FriendEntry> friends;
    int most = 0;
    static FriendList read(const Reply& reply) {
        return {need(reply, 1).listOf<FriendEntry>(), reply[2].integer()};
    }
};

/// "selectByUid" or "selectByName": the one player found.
struct FoundPlayer {
    static constexpr std::string_view name = "selectByName";
    PlayerEntry player;
    static FoundPlayer read(const Reply& reply) { return {PlayerEntry::from(need(reply, 1))}; }
};

using AskFriend = Done<"reqFriend">;
using AcceptFriend = Done<"addFriend">;
using RefuseFriend = Done<"delReqFriend">;
using DeleteFriend = Done<"delFriend">;
using RecruitCode = Done<"zhaomuFriend">;
using Letter = Done<"mailToFriend">;

} // namespace ember::friends
