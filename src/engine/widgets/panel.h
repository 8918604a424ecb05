#pragma once

#include "engine/scene/node.h"

namespace ember {

/// How a panel arranges its children. Pinned children float over a row, column or grid.
struct Flow {
    enum class Kind { Free, Row, Column, Grid };

    Kind kind = Kind::Free;
    Vec2 gap;
    Insets padding;
    /// Across the flow; Start is the left or the top.
    Align align = Align::Center;
    /// Along the flow.
    Align justify = Align::Start;
    /// Shares the spare room out around the children, in place of `justify`.
    bool spreads = false;
    int columns = 1;
};

enum class Fit { Stretch, Contain, Cover };

/// A box with an optional colour and picture that holds other nodes.
class Panel : public NodeKind<Panel> {
public:
    using NodeKind::NodeKind;

    const Flow& flow() const { return flow_; }
    void setFlow(const Flow& flow);
    void setBackground(Color color) { change(background_, color); }

    const std::string& picture() const { return picture_; }
    /// An empty path shows none. `part` is in the picture's pixels, from its upper left.
    void setPicture(const std::string& path, std::optional<Rect> part = {});
    /// Keeps the picture's corners and stretches the rest.
    void setSlice(std::optional<Insets> slice) { change(slice_, slice); }
    void setFit(Fit fit) { change(fit_, fit); }
    /// Draws the picture this far beyond the box on every side: room for its shadow.
    void setBleed(double points) { change(bleed_, points); }
    /// Whether it holds its stretched picture in a canvas, ready to be copied.
    bool keepsStretched() const { return stretched_.isHeld(); }

protected:
    void paint(Painter& painter, const Brush& brush) override;
    /// A plain box or picture paints within its box and its bleed; other kinds tell for themselves.
    std::optional<Rect> ownInk() const override;
    /// The box with its bleed, where the colour and the picture go.
    Rect pictureInk() const;
    void arrangeContent() override;
    /// The canvas is made again when the panel is next drawn.
    void leftScene() override { stretched_.forget(); }
    /// Draws a picture over `box` the way this panel draws its own.
    void paintPicture(Painter& painter, Texture& texture, const Rect& box, const Brush& brush) const;
    Size pictureSize() const;
    const Ptr<Texture>& texture() const { return texture_; }

private:
    std::vector<Node*> flowingChildren() const;
    void arrangeLine(bool vertical);
    void arrangeGrid();

    Flow flow_;
    Color background_ = color::clear;
    std::string picture_;
    Ptr<Texture> texture_;
    std::optional<Rect> part_;
    std::optional<Insets> slice_;
    Fit fit_ = Fit::Stretch;
    double bleed_ = 0;
    mutable StretchCanvas stretched_;
};

/// A panel that is as large as its picture until it is given a size, anchored at its middle.
class Image : public NodeKind<Image, Panel> {
public:
    explicit Image(Stage& stage, const std::string& path = "");
};

} // namespace ember
