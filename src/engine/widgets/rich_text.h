#pragma once

#include "engine/widgets/text_widget.h"

namespace ember {

/// One stretch of rich text: words in a style, or a picture or node that stands in the line.
struct Run {
    std::string text;
    TextStyle style;
    std::string picture;
    /// For the picture, in place of its own size.
    std::optional<Size> pictureSize;
    Ptr<Node> node;

    bool operator==(const Run&) const = default;
};
using Runs = std::vector<Run>;

/// Runs that follow one another and wrap at the node's width, anchored at the upper left corner.
class RichText : public NodeKind<RichText, TextWidget> {
public:
    explicit RichText(Stage& stage, Runs runs = {});

    const Runs& runs() const { return runs_; }
    void setRuns(Runs runs);
    void append(const Runs& runs);
    std::string text() const override;

protected:
    std::vector<TextPiece> pieces() const override;
    void arrangeContent() override;

private:
    /// The children that stand in the lines, in the order of their runs.
    std::vector<Node*> inlineNodes() const;

    Runs runs_;
};

} // namespace ember
