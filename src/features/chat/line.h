#pragma once

#include "core/text.h"
#include "core/value.h"
#include "engine/widgets/rich_text.h"
#include "model/chat_line.h"

namespace ember {

class ConfigData;

namespace chat {

/// Where the parts of a log line stand among its runs, counted from 0.
struct LineLayout {
    /// The runs before the message text.
    int headerCount = 0;
    /// All runs of the line.
    int elementCount = 0;
    /// The message's length in characters, at least 25; it sets the bubble's width.
    int messageLength = 25;
    /// The run that the equipment icon takes the place of.
    std::optional<int> linkAt;

    /// The same layout behind one more run in front: a tag such as the guild's.
    LineLayout shifted() const;
};

/// A log line: its runs and where its parts stand.
struct ComposedLine {
    Runs runs;
    LineLayout layout;

    /// Puts a run in front, such as "[公会]", and moves the layout on by one.
    void prepend(Run tag);
};

/// A sender's avatar: the frame, which the log places, and the head picture on it, which takes the taps.
struct Avatar {
    Ptr<Node> frame;
    Ptr<Node> head;
};

/// A voice clip of a row (the voice service's part of the line).
struct VoiceClip {
    bool isSayed = false;
    std::string pathUrl;
    std::string uname;
    std::string url;
    /// Milliseconds; above 0 for a voice line.
    Amount time = 0;
};

/// What a row of the log keeps besides its runs.
struct LineData {
    std::optional<EquipLink> link;
    /// None for local lines: notices, refusals, the broadcast.
    std::optional<LineLayout> layout;
    Amount uid = 0;
    Avatar avatar;
    std::optional<VoiceClip> voice;
};

/// Turns records into the runs of a line: the log form, with the message on a line of its own in a bubble,
/// and the compact form of the tickers.
class LineComposer {
public:
    LineComposer(const Lang& tr, const ConfigData& tables) : tr_(tr), tables_(tables) {}

    /// May empty the record's link, when its text is not in the message: the compact form built after it
    /// then carries none either. `now` is in seconds of the wall clock.
    ComposedLine logLine(const ChatSender& sender, ChatRecord& record, double now) const;
    Runs compactLine(const ChatSender& sender, ChatRecord& record) const;
    /// None when the record names no job.
    std::optional<Avatar> avatar(Stage& stage, int sex, const ChatRecord& record) const;

private:
    const Lang& tr_;
    const ConfigData& tables_;
};

} // namespace chat
} // namespace ember
