#pragma once

#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "features/friends/book.h"
#include "kit/component.h"

namespace ember {

/// Takes every private line of the chat, also while the friend dialog is closed or was never opened, and
/// keeps the friends' book for the dialog.
class FriendsHub final : public FriendsService, public Component {
public:
    explicit FriendsHub(GameParts& game) : Component(game.kit), game_(game) {}

    void getNewFriendMsg(const Value& record, Amount senderUid, const std::string& name, int sex) override;

    friends::FriendBook book;

private:
    void announce(friends::Arrival arrival, Amount friendUid);

    GameParts& game_;
};

/// The hub that the friends' install provided.
FriendsHub& friendsHub(GameParts& game);

} // namespace ember
