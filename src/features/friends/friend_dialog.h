#pragma once

#include "contracts/chat.h"
#include "features/friends/book.h"
#include "features/friends/chat_view.h"
#include "kit/view.h"

namespace ember {

class GameParts;
class FriendsHub;

/// The friends: their list with the private chat, the requests, and the search for other players.
class FriendDialog final : public Dialog<route::Friend> {
public:
    explicit FriendDialog(GameParts& game);

    /// The player's own line came back from the chat server.
    void showOwnLine(Amount friendUid);
    /// A friend's line was filed: the list shows it once the dialog has been shown.
    void lineFromFriend();
    /// Sends "friendList" and shows the reply.
    void getFriendList();

    void close() override;

private:
    void onShow(const route::Friend& args) override;
    void showList(const FriendList& list);
    void showPanels(int tab);
    void friendTab();
    void requestTab();
    void switchToFriends();
    void switchToRequests();
    void rebuildFriends();
    void fillFriendRow(const Ui& row, const FriendEntry& entry);
    void selectRow(Amount uid);
    void showChatOf(Amount uid);
    void rebuildRequests();
    void fillPlayerRow(const Ui& row, const friends::PlayerEntry& player);
    void fillRequestRow(const Ui& row, const friends::PlayerEntry& player);
    void search();
    void showFound(const friends::PlayerEntry& player);
    void sendLine();
    void askDelete();
    void deleteSelected();
    void openCard();
    double now() const;

    GameParts& game_;
    friends::FriendBook& book_;
    friends::ChatView chat_;
};

} // namespace ember
