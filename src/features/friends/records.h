#pragma once

#include "core/command.h"
#include "model/chat_line.h"
#include "model/friend_requests.h"
#include "model/friends.h"

namespace ember::friends {

/// "selectByUid" or "selectByName": the one player found.
struct FoundPlayer {
    static constexpr std::string_view name = "selectByName";
    static constexpr std::array<std::string_view, 1> sentAs{"selectByUid"};
    PlayerEntry player;
    static FoundPlayer read(const Reply& reply) { return {PlayerEntry::from(need(reply, 1))}; }
};

using AcceptFriend = Done<"addFriend">;
using RefuseFriend = Done<"delReqFriend">;
using DeleteFriend = Done<"delFriend">;
using RecruitCode = Done<"zhaomuFriend">;
using Letter = Done<"mailToFriend">;

} // namespace ember::friends
