#pragma once

#include "core/command.h"

namespace ember {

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

/// "friendList": the friends and the most one may have. The home screen, the training and the friends'
/// own dialog send it.
struct FriendList {
    static constexpr std::string_view name = "friendList";
    std::vector<FriendEntry> friends;
    int most = 0;
    static FriendList read(const Reply& reply) {
        return {need(reply, 1).listOf<FriendEntry>(), need(reply, 2).integer()};
    }
};

/// Asks a player to be a friend, from the friends' search or a player's card.
using AskFriend = Done<"reqFriend">;

} // namespace ember
