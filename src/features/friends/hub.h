#pragma once

#include "contracts/chat.h"
#include "features/friends/book.h"
#include "kit/component.h"

namespace ember {

class GameParts;

/// The friends' book for the whole game, found by the friends' own dialogs.
class FriendsService : public Service {};

/// Takes every private line of the chat, also while the friend dialog is closed or was never opened, and
/// keeps the friends' book for the dialog.
class FriendsHub final : public FriendsService, public Component {
public:
    explicit FriendsHub(GameParts& game);

    friends::FriendBook book;

private:
    void receive(const ChatLine& line);
    void announce(friends::Arrival arrival, Amount friendUid);

    GameParts& game_;
};

/// The hub that the friends' install provided.
FriendsHub& friendsHub(GameParts& game);

} // namespace ember
