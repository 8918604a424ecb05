#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "features/chat/line.h"
#include "features/chat/recent.h"
#include "kit/component.h"

namespace ember {

class GameParts;
class ScrollView;

namespace chat {

/// What the voice clips lend the log: their icon, and whether one plays.
class VoiceRows {
public:
    virtual ~VoiceRows() = default;
    /// Whether the voice service is switched on; the icons show either way.
    virtual bool isOn() const = 0;
    /// The icon of a clip of `seconds`, heard or not, at frame `frame` of its animation.
    virtual Ptr<Node> sayIcon(double seconds, bool isSayed, int frame) = 0;
    virtual bool isPlaying() const = 0;
    /// Stops the clip that plays; `then` runs once it has ended.
    virtual void stop(Owned<void()> then) = 0;
    virtual void play(const LineData& line) = 0;
};

/// A chat log on a scroll view: one rich-text row per line, at most 50, with the sender's avatar, the
/// message in a bubble, an icon for an equipment link; taps on a row open the linked piece, taps on an
/// avatar the sender's card.
class RichTextScroll final : Component {
public:
    static constexpr int maxRows = 50;
    /// Rows with an avatar start their text this far right, and stand at least this high.
    static constexpr double textOffset = 110;
    static constexpr double avatarHeight = 105;
    /// The middle of the avatars.
    static constexpr double avatarX = 53;
    /// Taps left of this fall on the avatars.
    static constexpr double tapsFrom = 150;

    RichTextScroll(GameParts& game, ScrollView& view);
    ~RichTextScroll() override;

    /// What a row shows.
    struct Content {
        LineData data;
        Runs runs;
    };
    /// Makes a row's content when the row is built.
    using Compose = std::function<Content()>;

    /// Adds a row at the bottom; the oldest goes past 50. The rows are built once the present event is over,
    /// so that a burst of lines builds only those that stay. A view that follows the newest row goes on doing
    /// so; one scrolled up keeps the lines in sight where they are.
    void appendText(LineData data, Runs runs);
    /// The same, for a row whose content is composed only if it is built: of a burst, only the rows that
    /// stay.
    void appendLine(Compose compose);
    /// Builds the rows added since and lays the list out: at once, without waiting for the event's end.
    void refreshAll();
    /// A tap at a point in the view's coordinates; `recentIds` are the recent speakers.
    void setTouchTarget(Vec2 point, std::vector<Amount> recentIds);
    /// Handles the row chosen by the last tap, once: for after a clip has stopped.
    void handlerTouch();
    /// The clips' part of the rows; none while the voice service is off.
    void setVoice(VoiceRows* voice) { voice_ = voice; }
    /// The recent speakers' dialog, or a toast when there are none.
    void showRecent();

    int rowCount() const { return static_cast<int>(rows_.size()); }
    /// Of the rows built.
    double totalHeight() const { return totalHeight_; }
    const std::vector<Amount>& recentIds() const { return recentIds_; }
    ScrollView& view() const { return view_; }

private:
    struct Row {
        LineData data;
        Runs runs;
        /// Until the row is built, for one whose content is still to be composed.
        Compose compose;
        /// The row's node in the view's content: its text, and its avatar when it has one. None until built.
        Ptr<Node> node;
        double height = 0;
    };

    void append(Row row);
    void removeOldest();
    Ptr<Node> makeRow(const LineData& data, const Runs& runs);
    Runs rowRuns(const LineData& data, const Runs& runs);
    Ptr<Node> bubble(const Runs& runs, int messageLength);
    void placeAvatar(Node& row, const LineData& data);
    void showCard(Amount uid);
    void openLink(Amount eid);
    /// The row at `point` of the view; none outside them.
    std::optional<std::size_t> rowAt(Vec2 point) const;
    bool followsNewest() const;

    GameParts& game_;
    ScrollView& view_;
    std::deque<Row> rows_;
    double totalHeight_ = 0;
    std::optional<std::size_t> touched_;
    /// Rows wait to be built: how the view stood before the first of them came, and the height of the built
    /// rows that have gone since.
    struct Pending {
        bool following = true;
        double offset = 0;
        double removed = 0;
    };
    std::optional<Pending> pending_;
    std::vector<Amount> recentIds_;
    VoiceRows* voice_ = nullptr;
};

} // namespace chat
} // namespace ember
