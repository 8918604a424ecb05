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
/// avatar the sender's card. A row is built when it first comes into view: the view holds a run of
/// neighbouring rows around what it shows, and takes in the next ones above or below as it is scrolled
/// towards them.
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
    /// so that a burst of lines builds only those that stay and come into view. A view that follows the
    /// newest row goes on doing so; one scrolled up keeps the lines in sight where they are.
    void appendText(LineData data, Runs runs);
    /// The same, for a row whose content is composed only if it is built: of a burst, only the rows that
    /// stay.
    void appendLine(Compose compose);
    /// Takes in the rows added since, as far as they come into view, and lays the list out: at once,
    /// without waiting for the event's end.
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
    /// Of the rows in the view.
    double totalHeight() const { return totalHeight_; }
    const std::vector<Amount>& recentIds() const { return recentIds_; }
    ScrollView& view() const { return view_; }

private:
    struct Row {
        LineData data;
        Runs runs;
        /// Until the row is built, for one whose content is still to be composed.
        Compose compose;
        /// The row's node: its text, and its avatar when it has one. None until built; in the view's content
        /// while the row is among those shown.
        Ptr<Node> node;
        double height = 0;
    };

    void append(Row row);
    void removeOldest();
    /// Takes in rows above and below what the view shows, until it shows none of the edges of those taken
    /// in, or there are no more.
    void extend();
    void showAbove();
    void showBelow();
    /// The newest rows, from the bottom up until they fill the view; the others leave it.
    void showNewest();
    void build(Row& row);
    std::size_t shownEnd() const { return firstShown_ + shown_; }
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
    /// The rows in the view's content: `shown_` of them, from `firstShown_`.
    std::size_t firstShown_ = 0;
    std::size_t shown_ = 0;
    /// The rows stand in the content by their order, the lowest above: the next above and below.
    int topOrder_ = 0;
    int bottomOrder_ = 0;
    bool extending_ = false;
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
