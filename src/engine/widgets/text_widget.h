#pragma once

#include "engine/graphics/text_block.h"
#include "engine/scene/node.h"

namespace ember {

/// Where text stands in a box that is larger than it.
struct TextAlignment {
    Align horizontal = Align::Start;
    /// Start is the top.
    Align vertical = Align::Center;
};

/// What labels and rich text share. The node is as large as its text until it is given a width or height.
class TextWidget : public Node {
public:
    explicit TextWidget(Stage& stage);

    void setAlignment(TextAlignment alignment);
    /// Breaks lines at the node's width, once it has one.
    void setWraps(bool wraps);
    void setLineSpacing(double points);
    /// Leaves out the lines past these.
    void setMaxLines(std::size_t lines);
    /// A line that must wrap ends after the first of these characters that it holds, when it holds one.
    void setWrapAfter(std::u32string marks);
    /// The size that the text takes now.
    Size textSize();

    /// All of the text, joined.
    virtual std::string text() const = 0;
    std::optional<ShownText> shownText() const override;

protected:
    virtual std::vector<TextPiece> pieces() const = 0;
    /// Lays the text out anew. Text that is too large for a fixed box shrinks a little to fit.
    void textChanged();
    void paint(Painter& painter, const Brush& brush) override;
    /// Glyphs cover nothing.
    bool mayCover() const override { return false; }
    void arrangeContent() override;
    std::optional<Rect> ownInk() const override;

    const TextBlock& block() const { return block_; }
    Vec2 topLeft() const;

private:
    void layOutText();
    bool overflows() const;

    TextAlignment alignment_;
    bool wraps_ = false;
    double spacing_ = 0;
    std::optional<std::size_t> maxLines_;
    std::u32string wrapAfter_;
    TextBlock block_;
    /// The room that `block_` was laid out for; none when the text has changed since.
    std::optional<Imposed> laidOutFor_;
};

} // namespace ember
