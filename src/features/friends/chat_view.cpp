/*
 * Turns a private line into coloured runs and keeps a limited number of such lines in a scrolling
 * panel. A reader at the bottom follows new lines, while one who has scrolled up keeps their
 * place.
 */
#include "features/friends/chat_view.h"

#include "core/text.h"
#include "engine/widgets/scroll_view.h"
#include "kit/runs.h"
#include "kit/time_format.h"

namespace ember::friends {
namespace {

constexpr double lineSize = 22;
constexpr Color ownColor{0, 121, 255}, senderColor{162, 85, 255}, textColor{63, 43, 26},
    ageColor{125, 125, 125};

// Other values have no icon, and the line then starts with the name.
std::string_view sexIcon(int sex) {
    if (sex == 1) return "res/ui/images/img_284.png";
    if (sex == 2) return "res/ui/images/img_283.png";
    return {};
}

} // namespace

Runs privateLineRuns(const Lang& tr, const ChatLine& line, Amount me, double now) {
    Runs runs;
    const ChatSender& sender = line.sender;
    if (const auto icon = sexIcon(sender.sex); !icon.empty())
        runs.push_back(pictureRun(std::string(icon), lineSize));
    // The player's own lines carry a fixed word instead of the name.
    runs.push_back(sender.uid == me ? rte(tr("我:"), lineSize, ownColor)
                                    : rte(sender.name + ":", lineSize, senderColor));
    for (const std::string& part : line.record.content) runs.push_back(rte(part, lineSize, textColor));
    // The server stamps a line that waited while the friend was away.
    if (line.record.ts > 0)
        runs.push_back(
            rte(tr("[离线信息:{1}前]", timeFormatMin(tr, now - static_cast<double>(line.record.ts))),
                lineSize, ageColor));
    return runs;
}

void ChatView::append(Runs runs) {
    Panel& content = view_.content();
    // Measured before the content changes, since a new block moves the bottom. Up to one unit
    // short still counts as being there.
    const bool atBottom = view_.offset().y >= view_.maxOffset().y - 1;
    double removed = 0;
    if (content.children().size() >= blocksShown) {
        Node& oldest = *content.children().front();
        // The height must be read before the block is removed.
        removed = oldest.size().height;
        oldest.removeFromParent();
    }
    auto& block = content.add<RichText>(std::move(runs));
    block.setName("rich_line");
    block.setWraps(true);
    block.setWidth(view_.size().width);
    // The scrolling below relies on the new content size, so the layout cannot wait.
    view_.layoutNow();
    // Otherwise the offset shrinks by what vanished above: at 300 with a block of 40 removed it
    // becomes 260, and never less than 0.
    if (atBottom) return view_.scrollToBottom();
    // The lines in sight stay where they are.
    view_.scrollTo({view_.offset().x, std::max(0.0, view_.offset().y - removed)});
}

void ChatView::clear() {
    view_.content().removeAllChildren();
    view_.scrollToTop();
}

std::size_t ChatView::blockCount() const {
    return view_.content().children().size();
}

} // namespace ember::friends
