/*
 * Fills a scroll view with clones of a model row, made only as scrolling nears them. setRows()
 * records the count and the filler, and scrolled() or row() then makes rows in order through
 * makeNextRow().
 */
#include "engine/widgets/list_view.h"

#include "engine/base/error.h"

namespace ember {

void ListView::clear() {
    wanted_ = 0;
    fill_ = nullptr;
    content().removeAllChildren();
}

Node& ListView::addRow() {
    if (!model_) throw Error("the list \"" + name() + "\" has no model row");
    return content().attach(model_->clone());
}

void ListView::setRows(std::size_t count, FillRow fill) {
    clear();
    wanted_ = count;
    fill_ = std::move(fill);
    scrollToTop();
}

Node& ListView::row(std::size_t index) {
    if (index >= rowCount()) throw Error("the list \"" + name() + "\" has no row " + std::to_string(index));
    while (content().children().size() <= index) makeNextRow();
    return *content().children()[index];
}

void ListView::makeNextRow() {
    const std::size_t index = content().children().size();
    // A copy, since the filler may call setRows() or clear() and so replace fill_ while it runs.
    const FillRow fill = fill_;
    Node& made = addRow();
    made.layoutNow();
    fill(made, index);
}

void ListView::scrolled() {
    constexpr double lookAhead = 150;
    const auto hasRoom = [this] {
        const Vec2 beyond = maxOffset() - offset();
        return (pans().vertical ? beyond.y : beyond.x) < lookAhead;
    };
    // A grid row is always completed: with 3 columns and 7 cells, making goes on to 9 if that many
    // are wanted.
    const auto rowUnfinished = [this] { return content().children().size() % content().flow().columns != 0; };
    while (content().children().size() < wanted_ && (hasRoom() || rowUnfinished())) {
        makeNextRow();
        // The new row must count in maxOffset() before hasRoom() is asked again.
        layoutNow();
    }
}

} // namespace ember
