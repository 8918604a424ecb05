#include "features/friends/hub.h"

#include "contracts/home.h"
#include "features/friends/friend_dialog.h"
#include "model/user.h"

namespace ember {

using friends::Arrival;

void FriendsHub::getNewFriendMsg(const Value& record, Amount senderUid, const std::string& name, int sex) {
    const Arrival arrival = book.receive(record, senderUid, name, sex, game_.user.uid);
    if (arrival == Arrival::Forged) return;
    const Amount friendUid = arrival == Arrival::Own ? record["touid"].whole() : senderUid;
    if (arrival != Arrival::FromStranger || book.hasLoadedFriends()) return announce(arrival, friendUid);
    // The line is kept already; the list tells whether its sender is a friend. A refusal is toasted.
    request<friends::FriendList>({},
                                 [this, senderUid](const friends::FriendList& list) {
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
