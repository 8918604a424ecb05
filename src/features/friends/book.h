#pragma once

#include <deque>
#include <map>

#include "features/friends/records.h"

namespace ember::friends {

/// What came of a private line.
enum class Arrival {
    /// The player's own line, echoed by the chat server.
    Own,
    /// From a friend.
    FromFriend,
    /// From a player who is no friend: kept, and shown once they are.
    FromStranger,
    /// The record names another sender than the frame: nobody may write in another's name.
    Forged,
};

/// The friends and the private lines, for the whole time that the player is in the game.
class FriendBook {
public:
    static constexpr std::size_t linesKept = 20;

    /// Orders them by `tsleft`, then by uid.
    void setFriends(std::vector<FriendEntry> friends);
    const std::vector<FriendEntry>& friends() const { return friends_; }
    const FriendEntry* findFriend(Amount uid) const;
    bool hasLoadedFriends() const { return loaded_; }

    /// Files a line under its friend; `me` is the player.
    Arrival receive(const ChatLine& line, Amount me);
    const std::deque<ChatLine>& linesOf(Amount uid) const;
    void forget(Amount uid) { chats_.erase(uid); }

    /// A selected friend who is no longer among the friends gives way to the first, or to nobody.
    void keepSelectionValid();
    void select(Amount uid);
    /// A line came from a friend: marked unless that friend is selected, and the list is to be rebuilt.
    void markNewLine(Amount uid);
    Amount selected() const { return selected_; }
    /// Whether a line came from that friend while another was selected.
    bool hasNewLine(Amount uid) const { return friendNew_.contains(uid); }

    /// 0: the friend tab, 1: the requests.
    int type = 0;
    /// Before these wall-clock seconds a tab switch shows the stored list.
    double ts = 0, reqts = 0;
    /// A request was accepted: the friend tab reads its list again.
    bool sign = false;
    bool needRefresh = true;
    /// The dialog has been shown: an arriving line rebuilds the list.
    bool beginRefresh = false;
    double chatFriendsTime = 0;
    std::vector<PlayerEntry> requests;

private:
    void store(Amount key, ChatLine line);

    std::vector<FriendEntry> friends_;
    bool loaded_ = false;
    Amount selected_ = 0;
    std::map<Amount, bool> friendNew_;
    std::map<Amount, std::deque<ChatLine>> chats_;
};

/// The command that a search text is sent with, and its argument: a number other than 0 is an id.
std::pair<std::string_view, Value> searchCommand(const std::string& text);

/// Characters, not bytes.
std::size_t characterCount(std::string_view text);

} // namespace ember::friends
