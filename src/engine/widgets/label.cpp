/*
 * Passes one string in one style to the base class as a single piece. The setters call
 * textChanged() only when a value really differs.
 */
#include "engine/widgets/label.h"

#include "engine/base/utf8.h"

namespace ember {

Label::Label(Stage& stage, std::string text, const TextStyle& style) : NodeKind(stage), style_(style) {
    setAnchor({0.5, 0.5});
    setText(std::move(text));
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    textChanged();
}

void Label::setStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) textChanged();
}

void Label::setColor(Color color) {
    TextStyle style = style_;
    style.color = color;
    // Going through setStyle() keeps the check for an unchanged style in one place.
    setStyle(style);
}

std::vector<TextPiece> Label::pieces() const {
    return {{utf8::decode(text_), style_}};
}

} // namespace ember
