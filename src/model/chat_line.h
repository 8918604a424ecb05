#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/value.h"

namespace ember {

/// A piece of equipment named in a chat line: `equipinfo` [id, link text, star].
struct EquipLink {
    Amount eid = 0;
    /// "[" + the piece's name + "]", as the message text has it.
    std::string text;
    int star = 0;
};

/// A chat message record, read once where the frame comes in. Other players write it, so any field may hold
/// anything.
struct ChatRecord {
    std::string channel;
    /// The title worn; 0 for none.
    int chid = 0;
    int vip = 0;
    /// 0 shows no avatar.
    int ujob = 0;
    Amount cid = 0;
    std::optional<EquipLink> link;
    /// 1000: no country.
    int countryId = 1000;
    int countryMemberClass = 1;
    /// The text pieces, `msg` of each.
    std::vector<std::string> content;
    std::string url;
    /// A voice clip's length in milliseconds.
    Amount time = 0;
    /// A private line's friend and sender.
    Amount touid = 0;
    Amount myUid = 0;
    /// Seconds of the wall clock at which the server took the line; 0 for none.
    Amount ts = 0;
    std::string address;

    static ChatRecord read(const Value& record);
};

/// Who wrote a line, from the frame's own fields. 0 is the system.
struct ChatSender {
    Amount uid = 0;
    std::string name;
    int sex = 0;

    bool isSystem() const { return uid == 0; }
};

/// One line of the chat as it came: a text or voice line of the world or the guild, or a private line.
struct ChatLine {
    static constexpr std::string_view club = "club";
    static constexpr std::string_view privateChannel = "friend";

    ChatSender sender;
    ChatRecord record;
    bool isVoice = false;

    bool isPrivate() const { return !isVoice && record.channel == privateChannel; }
    bool isClub() const { return record.channel == club; }
};

} // namespace ember
