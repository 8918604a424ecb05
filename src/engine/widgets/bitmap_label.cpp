/*
 * Lays out and paints one line of text from a bitmap font by moving a pen from letter to letter.
 * setText() decodes and measures the text, and paint() walks the letters it kept.
 */
#include "engine/widgets/bitmap_label.h"

#include "engine/base/utf8.h"
#include "engine/graphics/assets.h"
#include "engine/scene/stage.h"

namespace ember {

BitmapLabel::BitmapLabel(Stage& stage, const std::string& font, std::string text)
    : NodeKind(stage), font_(stage.assets.bitmapFont(font)) {
    setAnchor({0.5, 0.5});
    setText(std::move(text));
}

void BitmapLabel::setText(std::string text) {
    change(text_, text);
    letters_ = utf8::decode(text_);
    // Letters dropped here never reach letters.at(), which would throw for them below and in
    // paint().
    std::erase_if(letters_, [this](char32_t code) { return !font_->letters.contains(code); });
    double width = 0;
    for (const char32_t code : letters_) width += font_->letters.at(code).advance;
    setSize({width, font_->lineHeight});
}

std::optional<ShownText> BitmapLabel::shownText() const {
    return ShownText{text_, {{0, size().height * 0.2, size().width, size().height * 0.6}}};
}

void BitmapLabel::paint(Painter& painter, const Brush& brush) {
    if (!font_->texture) return;
    double pen = 0;
    for (const char32_t code : letters_) {
        const auto& [rect, offset, advance] = font_->letters.at(code);
        // Offsets run down from the top of the line while y runs up: with a line height of 40, an
        // offset of 5 and a letter 20 tall, its bottom is at 15.
        painter.drawTexture(
            *font_->texture, rect,
            {pen + offset.x, font_->lineHeight - offset.y - rect.height, rect.width, rect.height}, brush);
        pen += advance;
    }
}

} // namespace ember
