#pragma once

#include "engine/scene/node.h"

namespace ember {

struct BitmapFont;

/// One line in the painted letters of a ".fnt" file, anchored at its middle. Letters that it lacks are left
/// out.
class BitmapLabel : public NodeKind<BitmapLabel> {
public:
    BitmapLabel(Stage& stage, const std::string& font, std::string text = "");

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::optional<ShownText> shownText() const override;

protected:
    void paint(Painter& painter, const Brush& brush) override;

private:
    Ptr<const BitmapFont> font_;
    std::string text_;
    std::u32string letters_;
};

} // namespace ember
