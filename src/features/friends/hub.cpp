#include "features/friends/hub.h"

#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "features/friends/friend_dialog.h"
#include "model/user.h"

namespace ember {

using friends::Arrival;

FriendsHub::FriendsHub(GameParts& game) : Component(game.kit), game_(game) {
    game.services.get<ChatStream>().privateLines.connect(lifetime,
                                                         [this](const ChatLine& line) { receive(line); });
}

void FriendsHub::receive(const ChatLine& line) {
    const Arrival arrival = book.receive(line, game_.user.uid);
    if (arrival == Arrival::Forged) return;
    const Amount senderUid = line.sender.uid;
    const Amount friendUid = arrival == Arrival::Own ? line.record.touid : senderUid;
    if (arrival != Arrival::FromStranger || book.hasLoadedFriends()) return announce(arrival, friendUid);
    // The line is kept already; the list tells whether its sender is a friend. A refusal is toasted.
    request<FriendList>({},
                        [this, senderUid](const FriendList& list) {
                            book.setFriends(list.friends);
                            if (!book.findFriend(senderUid)) return;
                            book.markNewLine(senderUid);
                            announce(Arrival::FromFriend, senderUid);
                        },
                        {Loading::Never});
}

void FriendsHub::announce(Arrival arrival, Amount friendUid) {
    auto& dialog = kit.dialogs.get<FriendDialog>();
    if (arrival == Arrival::Own) return dialog.showOwnLine(friendUid);
    if (arrival != Arrival::FromFriend) return;
    game_.services.get<HomeService>().showFriendMark(true);
    dialog.lineFromFriend();
}

FriendsHub& friendsHub(GameParts& game) {
    // Only the friends' feature asks, after its install has provided the hub.
    return dynamic_cast<FriendsHub&>(game.services.get<FriendsService>());
}

} // namespace ember
