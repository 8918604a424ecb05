#include "features/friends/install.h"

#include "contracts/contract.h"
#include "contracts/game.h"
#include "features/friends/friend_dialog.h"
#include "features/friends/hub.h"
#include "features/friends/letters.h"

namespace ember {

void installFriends(Game& game) {
    game.services.provide<FriendsService, FriendsHub>(game);
    game.addDialog<FriendDialog>();
    game.addDialog<FriendKey>();
    game.addDialog<FriendMail>();
}

} // namespace ember
