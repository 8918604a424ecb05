/*
 * Lays out the pieces that a subclass supplies and draws them from an aligned corner. The setters
 * end in textChanged, which forgets the last layout and builds a new one; arrangeContent asks for
 * one too, but gets it only when the room has changed. The constructor must not call textChanged,
 * since pieces is still pure virtual at that point.
 */
#include "engine/widgets/text_widget.h"

#include "engine/graphics/assets.h"
#include "engine/scene/stage.h"

namespace ember {

TextWidget::TextWidget(Stage& stage) : Node(stage) {
    setPlacement({{Extent::Content}, {Extent::Content}});
}

void TextWidget::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    textChanged();
}

void TextWidget::setWraps(bool wraps) {
    wraps_ = wraps;
    textChanged();
}

void TextWidget::setLineSpacing(double points) {
    spacing_ = points;
    textChanged();
}

void TextWidget::setMaxLines(std::size_t lines) {
    maxLines_ = lines;
    textChanged();
}

void TextWidget::setWrapAfter(std::u32string marks) {
    wrapAfter_ = std::move(marks);
    textChanged();
}

Size TextWidget::textSize() {
    layoutNow();
    return block_.size();
}

void TextWidget::textChanged() {
    // Text that keeps its size moves nothing around it, so only where it was and where it is are drawn again.
    const Size before = size();
    // ownInk reads block_, so the area of the old text is known only until the new layout replaces
    // it.
    invalidateInk();
    laidOutFor_.reset();
    layOutText();
    // Children may stand between the words, so they are arranged again even when the size has
    // stayed the same.
    if (size() != before || !children().empty()) invalidateLayout();
}

void TextWidget::arrangeContent() {
    layOutText();
    Node::arrangeContent();
}

void TextWidget::layOutText() {
    constexpr double smallest = 0.69;
    constexpr double shrinkStep = 0.05;
    const Imposed room{hugsWidth() ? std::nullopt : std::optional(size().width),
                       hugsHeight() ? std::nullopt : std::optional(size().height)};
    // An emptied laidOutFor_ equals no room, so a changed text always gets past this line.
    if (std::exchange(laidOutFor_, room) == room) return;

    const auto original = pieces();
    auto shrunk = original;
    // Seven tries, from 1 down to 0.7: size 20 goes through 19, 18 and so on to 14. Each starts
    // from the original size, so rounding does not add up. If none fits, the last one stays and
    // shownText reports the overflow.
    for (double factor = 1; factor > smallest; factor -= shrinkStep) {
        for (std::size_t i = 0; i < shrunk.size(); ++i)
            shrunk[i].style.size = std::round(original[i].style.size * factor);
        block_ = TextBlock(stage().assets.fonts, shrunk,
                           {.wrapWidth = wraps_ ? room.width : std::nullopt,
                            .align = alignment_.horizontal,
                            .spacing = spacing_,
                            .maxLines = maxLines_,
                            .wrapAfter = wrapAfter_});
        hug(block_.size());
        if (!overflows()) break;
    }
}

bool TextWidget::overflows() const {
    constexpr double airAroundLines = 8;
    // The height has some slack: in a box 40 high, text of 48 still fits.
    return block_.size().width > size().width + 1 || block_.size().height > size().height + airAroundLines;
}

Vec2 TextWidget::topLeft() const {
    return {
        std::round(alignedOffset(alignment_.horizontal, block_.size().width, size().width)),
        size().height - std::round(alignedOffset(alignment_.vertical, block_.size().height, size().height))};
}

std::optional<Rect> TextWidget::ownInk() const {
    const Vec2 corner = topLeft();
    const double reach = block_.inkReach();
    const Rect text(corner.x - reach, corner.y - block_.size().height - reach,
                    block_.size().width + 2 * reach, block_.size().height + 2 * reach);
    return text.united(Rect(size()));
}

std::optional<ShownText> TextWidget::shownText() const {
    return ShownText{text(), block_.lineBoxes(topLeft()), overflows()};
}

void TextWidget::paint(Painter& painter, const Brush& brush) {
    block_.draw(painter, stage().assets.fonts, topLeft(), brush);
}

} // namespace ember
