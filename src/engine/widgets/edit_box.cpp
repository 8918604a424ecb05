/*
 * Edits a line or a block of text held as UTF-32, so that the caret and the length limit count
 * characters and not bytes. Typed text enters through insert(), unfinished input through compose()
 * and keys through press(). They change text_, composition_ and caret_, from which displayed()
 * builds the string that arrangeContent() lays out. The stage's focus decides whether the box is
 * being edited, and painting slides the block under a clip to keep the caret in view.
 */
#include "engine/widgets/edit_box.h"

#include "engine/base/utf8.h"
#include "engine/graphics/assets.h"
#include "engine/scene/stage.h"

namespace ember {
namespace {

// Names the blinking action, so that it can be stopped without touching others.
constexpr int blinkAction = -1;

} // namespace

EditBox::EditBox(Stage& stage, Options options) : NodeKind(stage), options_(std::move(options)) {
    setTouchable(true);
}

std::string EditBox::text() const {
    return utf8::encode(text_);
}

void EditBox::setText(const std::string& text) {
    text_ = utf8::decode(text);
    // The caret must stay within 0 and text_.size(), so it moves along with the new text.
    caret_ = text_.size();
    invalidateLayout();
}

void EditBox::setPlaceholder(std::string placeholder) {
    options_.placeholder = std::move(placeholder);
    invalidateLayout();
}

void EditBox::setTextColor(Color color) {
    options_.style.color = color;
    invalidateLayout();
}

bool EditBox::isEditing() const {
    return stage().focus.lock().get() == this;
}

void EditBox::clicked() {
    beginEditing();
    Panel::clicked();
}

void EditBox::beginEditing() {
    if (isEditing()) return;
    stage().focus = weak_from_this();
    caret_ = text_.size();
    // The caret is lit at once, then toggles every half second.
    change(caretLit_, true);
    stopAction(blinkAction);
    run(act::forever(act::sequence({act::delay(0.5), act::call([this] { change(caretLit_, !caretLit_); })})),
        blinkAction);
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    // The focus goes first, so a handler that calls endEditing() again returns at the check above.
    stage().focus.reset();
    stopAction(blinkAction);
    compose("");
    // Runs a copy, which outlives a handler that replaces onEditEnd_ while it runs.
    if (const auto handler = onEditEnd_) handler();
}

bool EditBox::accepts(char32_t code) const {
    // Asked for each character, so a long paste is cut and not refused: with a limit of 5 and
    // "abc" in place, "xyz" adds only "xy".
    if (options_.maxLength > 0 && text_.size() >= options_.maxLength) return false;
    if (options_.keyboard == Keyboard::Phone || options_.keyboard == Keyboard::Number)
        return code >= U'0' && code <= U'9';
    // Control characters, such as tabs, are dropped; a line break passes only in a multiline box.
    return code >= U' ' || (code == U'\n' && options_.multiline);
}

void EditBox::insert(const std::string& text) {
    composition_.clear();
    for (const char32_t code : utf8::decode(text)) {
        if (accepts(code)) text_.insert(caret_++, 1, code);
    }
    edited();
}

void EditBox::compose(const std::string& text) {
    composition_ = utf8::decode(text);
    invalidateLayout();
}

void EditBox::press(Key key) {
    if (!composition_.empty()) return; // the keys belong to the input method
    const std::size_t before = text_.size();
    switch (key) {
    case Key::Enter: return options_.multiline ? insert("\n") : endEditing();
    case Key::Backspace:
        // The check keeps the unsigned caret_ from wrapping below zero.
        if (caret_ > 0) text_.erase(--caret_, 1);
        break;
    // At the end of the text this erases nothing, as erase() accepts a position equal to the size.
    case Key::Delete: text_.erase(caret_, 1); break;
    // The comparison counts as 0 or 1, so the caret stops at the ends.
    case Key::Left: caret_ -= caret_ > 0; break;
    case Key::Right: caret_ += caret_ < text_.size(); break;
    case Key::Home: caret_ = 0; break;
    case Key::End: caret_ = text_.size(); break;
    }
    // A move of the caret alone needs a new picture but no layout; edited() sees to the layout
    // when the length has changed.
    invalidatePicture();
    if (text_.size() != before) edited();
}

void EditBox::edited() {
    invalidateLayout();
    if (const auto handler = onChange_) handler();
}

std::u32string EditBox::displayed() const {
    std::u32string shown = std::u32string(text_).insert(caret_, composition_);
    if (shown.empty()) return utf8::decode(options_.placeholder);
    // One bullet for each character keeps caret positions valid; the placeholder above is never
    // masked.
    return options_.password ? std::u32string(shown.size(), U'•') : shown;
}

Rect EditBox::textArea() const {
    constexpr double margin = 14;
    const double above = options_.multiline ? 10 : 0;
    return {margin, above, size().width - 2 * margin, size().height - 2 * above};
}

void EditBox::arrangeContent() {
    constexpr double placeholderOpacity = 0.45;
    Panel::arrangeContent();
    TextPiece piece{displayed() + U' ', options_.style}; // the blank is where the caret stands at the end
    if (text_.empty() && composition_.empty())
        piece.style.color = options_.placeholderColor.value_or(piece.style.color.faded(placeholderOpacity));
    // The caret stands between characters, so each keeps a cell of its own.
    block_ = TextBlock(
        stage().assets.fonts, {piece},
        {.wrapWidth = options_.multiline ? std::optional(textArea().width) : std::nullopt, .shapes = false});
}

Rect EditBox::caretBox() const {
    // The caret stands at the end of any composition. "abc" has four cells with the added blank,
    // so a caret of 3 finds the last one.
    const Rect cell = block_.cell(std::min(caret_ + composition_.size(), block_.cellCount() - 1));
    return {cell.x, cell.y + 2, 2, cell.height - 4};
}

Vec2 EditBox::topLeft() const {
    // Long text slides so that the caret stays in view.
    const Rect area = textArea(), caret = caretBox();
    // With an area 100 wide from 14, a caret ending at 130 puts the left at -16, and the caret
    // then ends at 114, the area's right edge.
    const double left = area.x - std::max(0.0, caret.right() - area.width);
    if (!options_.multiline) return {left, std::round((size().height + block_.size().height) / 2)};
    // Inside the block y falls below zero going down: a caret bottom at -150 in an area 100 high
    // lifts the text by 50.
    return {area.x, area.top() + std::max(0.0, -caret.y - area.height)};
}

std::optional<ShownText> EditBox::shownText() const {
    ShownText shown{utf8::encode(displayed())};
    // Typed text slides to keep the caret in view; a hint that does not fit is cut for good.
    const bool hinting = text_.empty() && composition_.empty() && !options_.placeholder.empty();
    if (hinting && !options_.multiline && block_.cellCount() > 0)
        shown.overflows = block_.cell(block_.cellCount() - 1).x > textArea().width + 0.5;
    return shown;
}

void EditBox::paint(Painter& painter, const Brush& brush) {
    Panel::paint(painter, brush);
    const Rect outerClip = painter.clip();
    // Intersecting with the outer clip keeps the text from showing outside a clipping parent. The
    // outer clip is put back at the end for whatever is painted next.
    const Rect clip = outerClip.intersection(brush.transform.bounds(textArea()));
    if (clip.width < 1 || clip.height < 1) return;
    painter.setClip(clip);
    const Vec2 corner = topLeft();
    block_.draw(painter, stage().assets.fonts, corner, brush);
    const Rect caret = caretBox();
    if (isEditing() && caretLit_)
        painter.fill({corner.x + caret.x, corner.y + caret.y, caret.width, caret.height},
                     options_.style.color, brush);
    painter.setClip(outerClip);
}

} // namespace ember
