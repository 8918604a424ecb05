/*
 * Stores the text and style of a single-style label and supplies them through the overrides of
 * TextWidget.
 */
#pragma once

#include "engine/widgets/text_widget.h"

namespace ember {

/// Text in one style, anchored at its middle.
class Label : public NodeKind<Label, TextWidget> {
public:
    explicit Label(Stage& stage, std::string text = "", const TextStyle& style = {});

    std::string text() const override { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setColor(Color color);

protected:
    // Builds a fresh list at each call, so callers hold no reference into the label.
    std::vector<TextPiece> pieces() const override;

private:
    std::string text_;
    TextStyle style_;
};

} // namespace ember
