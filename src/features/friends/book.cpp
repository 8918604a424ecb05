/*
 * Keeps the friend list, the selection and the latest private lines in memory. An arriving line is
 * checked, filed under the other party's uid and, if that is a friend, marked as new unless that
 * friend is selected. Lines are filed apart from the list, so a stranger's lines are already there
 * once they become a friend.
 */
#include "features/friends/book.h"

#include <algorithm>
#include <charconv>

#include "engine/base/utf8.h"

namespace ember::friends {

void FriendBook::setFriends(std::vector<FriendEntry> friends) {
    std::ranges::stable_sort(friends, [](const FriendEntry& a, const FriendEntry& b) {
        return std::pair(a.tsleft, a.uid) < std::pair(b.tsleft, b.uid);
    });
    friends_ = std::move(friends);
    loaded_ = true;
}

// Points into the stored list, so the next setFriends makes it invalid.
const FriendEntry* FriendBook::findFriend(Amount uid) const {
    const auto found = std::ranges::find(friends_, uid, &FriendEntry::uid);
    return found == friends_.end() ? nullptr : &*found;
}

Arrival FriendBook::receive(const ChatLine& line, Amount me) {
    const Amount senderUid = line.sender.uid;
    // Checked before anything is stored, so a forged line leaves no trace.
    if (line.record.myUid != senderUid) return Arrival::Forged;
    const Amount to = line.record.touid;
    if (senderUid == me) {
        store(to, std::move(line));
        return Arrival::Own;
    }
    store(senderUid, std::move(line));
    if (!findFriend(senderUid)) return Arrival::FromStranger;
    markNewLine(senderUid);
    return Arrival::FromFriend;
}

const std::deque<ChatLine>& FriendBook::linesOf(Amount uid) const {
    // One shared empty list lets an unknown uid be answered by reference without creating an
    // entry.
    static const std::deque<ChatLine> none;
    const auto found = chats_.find(uid);
    return found == chats_.end() ? none : found->second;
}

void FriendBook::keepSelectionValid() {
    if (findFriend(selected_)) return;
    // 0 stands for nobody.
    selected_ = friends_.empty() ? 0 : friends_.front().uid;
}

void FriendBook::select(Amount uid) {
    friendNew_.erase(uid);
    selected_ = uid;
}

void FriendBook::markNewLine(Amount uid) {
    if (uid != selected_) friendNew_[uid] = true;
    needRefresh = true;
}

void FriendBook::store(Amount key, ChatLine line) {
    auto& lines = chats_[key];
    lines.push_back(std::move(line));
    // The 21st line pushes out the oldest.
    if (lines.size() > linesKept) lines.pop_front();
}

std::pair<std::string_view, Value> searchCommand(const std::string& text) {
    Amount uid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
    // The whole text must be a number above 0: "123" is an id, while "12ab", "0" and a number too
    // large for Amount are searched as names.
    if (error == std::errc{} && end == text.data() + text.size() && uid > 0) return {"selectByUid", uid};
    return {"selectByName", text};
}

std::size_t characterCount(std::string_view text) {
    return utf8::decode(text).size();
}

} // namespace ember::friends
