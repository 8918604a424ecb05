/*
 * Keeps a stack of toasts on the scene and moves its rows as they come and go. Plain and rich
 * toasts both go through push, which places the row and starts its fade; the end of the fade calls
 * remove, which closes the gap or drops the empty panel. Panel and rows belong together: they are
 * purged as one, and the next toast makes a new panel on the current scene.
 */
#include "kit/message_manager.h"

#include "engine/scene/stage.h"
#include "engine/widgets/label.h"
#include "kit/z_order.h"

namespace ember {
namespace {

constexpr double rowHeight = 40;
constexpr double panelWidth = 500;
constexpr double widestText = 600;
constexpr double settling = 0.1;
constexpr double messageFading = 0.5;
constexpr int panelTag = 9988;
constexpr int slideAction = 1;

} // namespace

Panel& MessageManager::panel() {
    if (panel_ && !panel_->isOnScene()) purgeMessages(); // its scene has gone
    if (!panel_) {
        panel_ = std::make_shared<Panel>(stage_);
        panel_->setName("toasts");
        panel_->setTag(panelTag);
        panel_->setAnchor({0.5, 0});
        panel_->setSlice(Insets::all(10));
        stage_.scene().attach(panel_, zorder::message);
    }
    return *panel_;
}

int MessageManager::lineCount() const {
    int count = 0;
    for (const auto& row : rows_) count += row.lines;
    return count;
}

void MessageManager::show(const std::string& text, Color color, double seconds) {
    panel().setPicture("res/ui/images/img_110.png");
    auto label = std::make_shared<Label>(stage_, text, TextStyle{25, color, 3});
    label->setAlignment({Align::Center});
    if (label->size().width > widestText) {
        label->setWraps(true);
        label->setWidth(widestText);
    }
    // Text 90 high takes 90 / 40 = 2.25, so 3 rows. Even an empty text takes one.
    const int lines = static_cast<int>(std::ceil(label->textSize().height / rowHeight));
    push({std::move(label), std::max(1, lines)}, seconds);
}

void MessageManager::showRTE(Runs runs) {
    constexpr double seconds = 3;
    auto text = std::make_shared<RichText>(stage_, std::move(runs));
    text->setAnchor({0.5, 0.5});
    // Starts stretched to the width of the window and settles to its own in a tenth of a second.
    // The lower bound of 1 avoids a division by zero for empty text.
    text->setScale({stage_.windowSize().width / std::max(1.0, text->size().width), 1});
    text->run(act::scaleTo(settling, 1));
    push({std::move(text)}, seconds);
}

void MessageManager::push(Row row, double seconds) {
    constexpr int mostCentred = 9;
    Panel& stack = panel();
    const Vec2 middle = stage_.scene().size().center();
    // Lowers the foot of the panel line by line, so that the stack stays centred as it grows. With
    // the middle at 320, one to four lines put the foot at 320, 280, 260 and 240. referenceY_
    // carries the place on to the next line or push. From the eleventh line on the foot stays at
    // 100, and the stack grows only upwards.
    for (int line = 0, below = lineCount(); line < row.lines; ++line, ++below) {
        stack.setPosition({middle.x, below == 0 ? middle.y : referenceY_ - rowHeight});
        referenceY_ = middle.y - std::min(below, mostCentred) * rowHeight / 2;
    }
    // A long burst would push the oldest rows off the top of the window: they have stood longest, so they go.
    const int room = static_cast<int>((stage_.scene().size().height - stack.position().y) / rowHeight);
    // The room is measured from the foot just set: a scene 640 high with the foot at 100 holds 13
    // rows. A row too tall for the room empties the stack and is still shown.
    while (!rows_.empty() && lineCount() + row.lines > room) {
        rows_.front().node->removeFromParent();
        rows_.erase(rows_.begin());
    }

    Node& node = stack.attach(row.node);
    node.setName("toast");
    node.setOverlay(true);
    node.setPosition({panelWidth / 2, row.lines * rowHeight / 2});
    // The action refers to the node, not to the row, so moving the row into rows_ below does not
    // disturb it.
    node.run(act::sequence({act::delay(settling + seconds), act::fadeOut(messageFading),
                            act::call([this, &node] { remove(node); })}));
    rows_.push_back(std::move(row));
    closeUp();
}

// The node must still be in rows_, as the result of the search is used at once. Erasing the row
// may destroy the node, so `ended` must not be used after that.
void MessageManager::remove(const Node& ended) {
    const auto row = std::ranges::find(rows_, &ended, [](const Row& each) { return each.node.get(); });
    row->node->removeFromParent();
    rows_.erase(row);
    rows_.empty() ? purgeMessages() : closeUp();
}

void MessageManager::closeUp() {
    // Counts down from the top, as the oldest row stands highest. Rows of 2 and then 1 lines get
    // their centres at 80 and 20.
    int below = lineCount();
    double width = panelWidth;
    for (const auto& row : rows_) width = std::max(width, row.node->size().width + 30);
    panel_->setSize({width, below * rowHeight});
    for (const auto& [node, lines] : rows_) {
        below -= lines;
        node->setPosition({width / 2, node->position().y});
        // Stops only the slide, by its tag, so the fade that will remove the row runs on.
        node->stopAction(slideAction);
        node->run(act::moveTo(settling, {width / 2, (below + lines / 2.0) * rowHeight}), slideAction);
    }
}

void MessageManager::showMessageDelay(const std::vector<Toast>& toasts, double interval) {
    purgeMessages();
    showInTurn(toasts, interval);
}

void MessageManager::showInTurn(const std::vector<Toast>& toasts, double interval) {
    double delay = 0;
    for (const auto& toast : toasts) {
        // Delays add up: an interval of 0.5 shows toasts after 0.5, 1 and 1.5 seconds. Each is
        // captured by copy, since the list need not last that long.
        scheduler_.performWithDelayGlobal(lifetime_, delay += interval,
                                          [this, toast] { show(toast.message, toast.color); });
    }
}

// Clears what is on show. Toasts that showInTurn has already scheduled still come.
void MessageManager::purgeMessages() {
    if (panel_) std::exchange(panel_, nullptr)->removeFromParent();
    rows_.clear();
}

} // namespace ember
