/*
 * Arranges a panel's children freely, in a line or in a grid. arrangeContent() picks the way, and
 * the line and grid methods measure the flowing children, let the panel hug the result, then place
 * each child. Sizes go down to children as offers and come back as their size(), so measuring has
 * to come before hugging, and hugging before placing. Pinned and overlay children are arranged
 * last.
 */
#include "engine/widgets/panel.h"

namespace ember {
namespace {

/// Lets one piece of code arrange rows and columns, by speaking of along and across.
struct Direction {
    bool vertical;

    double along(Size size) const { return vertical ? size.height : size.width; }
    double across(Size size) const { return vertical ? size.width : size.height; }
    Size size(double along, double across) const {
        return vertical ? Size(across, along) : Size(along, across);
    }
    bool fillsAlong(const Node& node) const {
        return (vertical ? node.placement().y : node.placement().x).extent == Extent::Fill;
    }
    bool fillsAcross(const Node& node) const { return Direction{!vertical}.fillsAlong(node); }

    /// Arranges a child, which gets the rooms given where it asks to fill them.
    void offer(Node& child, std::optional<double> along, std::optional<double> across) const {
        // A child that does not fill a direction gets no size imposed there and keeps its own.
        if (!fillsAlong(child)) along.reset();
        if (!fillsAcross(child)) across.reset();
        child.arrange(vertical ? Imposed{across, along} : Imposed{along, across});
    }
};

Size shrunk(Size size, const Insets& by) {
    // Padding larger than the box leaves a room of zero, not a negative one.
    return {std::max(0.0, size.width - by.left - by.right), std::max(0.0, size.height - by.top - by.bottom)};
}

Size grown(Size size, const Insets& by) {
    return {size.width + by.left + by.right, size.height + by.top + by.bottom};
}

/// `offset` runs right and down from the upper left corner inside the padding.
void placeInside(const Panel& panel, Node& child, Size offset) {
    const Insets& padding = panel.flow().padding;
    // Nodes are placed by their lower left corner with y running up, so the offset from the top is
    // turned round here.
    child.placeCorner({padding.left + offset.width,
                       panel.size().height - padding.top - offset.height - child.size().height});
}

} // namespace

std::vector<Node*> Panel::flowingChildren() const {
    std::vector<Node*> flowing;
    for (const auto& child : children()) {
        // Hidden children take neither room nor a gap.
        if (child->isVisible() && !child->placement().isPinned() && !child->isOverlay())
            flowing.push_back(child.get());
    }
    return flowing;
}

void Panel::arrangeContent() {
    switch (flow_.kind) {
    case Flow::Kind::Free: hug(pictureSize()); return Node::arrangeContent();
    case Flow::Kind::Row: arrangeLine(false); break;
    case Flow::Kind::Column: arrangeLine(true); break;
    case Flow::Kind::Grid: arrangeGrid(); break;
    }
    for (const auto& child : children()) {
        // These wait until the flow has settled the panel's own size, which they are arranged in.
        if (child->placement().isPinned() || child->isOverlay()) arrangeFreely(*child);
    }
}

void Panel::arrangeLine(bool vertical) {
    const Direction way{vertical};
    const auto flowing = flowingChildren();
    const double gap = vertical ? flow_.gap.y : flow_.gap.x;
    // The check for an empty list keeps the unsigned size() - 1 from wrapping round.
    const double gaps = flowing.empty() ? 0 : gap * static_cast<double>(flowing.size() - 1);
    const bool hugsAlong = vertical ? hugsHeight() : hugsWidth();
    const bool hugsAcross = vertical ? hugsWidth() : hugsHeight();
    const auto inner = [this] { return shrunk(size(), flow_.padding); };
    // A panel that hugs across does not know its breadth until its children are measured, so at
    // first it offers none.
    const auto breadth = hugsAcross ? std::nullopt : std::optional(way.across(inner()));

    // Children of a size of their own come first; those that fill share what is left.
    double spare = way.along(inner()) - gaps;
    int filling = 0;
    for (Node* child : flowing) {
        // A panel that hugs along has no spare room to share, so its filling children are measured
        // like the rest.
        if (!hugsAlong && way.fillsAlong(*child)) {
            ++filling;
        } else {
            way.offer(*child, std::nullopt, breadth);
            spare -= way.along(child->size());
        }
    }
    // In a width of 300 with gaps of 20 and a fixed child of 80, two filling children get 100
    // each. Rounding down keeps shares whole and may leave a little room over.
    const auto share = filling > 0 ? std::optional(std::floor(std::max(0.0, spare) / filling)) : std::nullopt;
    double used = gaps;
    double broadest = 0;
    for (Node* child : flowing) {
        way.offer(*child, share, breadth);
        used += way.along(child->size());
        broadest = std::max(broadest, way.across(child->size()));
    }
    // This can change size(), which is why inner() is a function and is read anew below.
    hug(grown(way.size(used, broadest), flow_.padding));

    const double air = flow_.spreads && !flowing.empty()
                           ? (way.along(inner()) - used) / static_cast<double>(flowing.size())
                           : 0;
    // Half the air goes before the first child and half after the last: 60 spare among 3 children
    // gives 20 each, so the line starts at 10. The usual gap is added to it.
    double cursor = flow_.spreads ? air / 2 : alignedOffset(flow_.justify, used, way.along(inner()));
    for (Node* child : flowing) {
        // Offered once more, now that the breadth is final, so that children which fill across
        // match the hugged panel.
        way.offer(*child, share, way.across(inner()));
        const Align align = child->placement().align.value_or(flow_.align);
        placeInside(*this, *child,
                    way.size(cursor, alignedOffset(align, way.across(child->size()), way.across(inner()))));
        cursor += way.along(child->size()) + gap + air;
    }
}

void Panel::arrangeGrid() {
    const auto flowing = flowingChildren();
    const double gaps = flow_.gap.x * (flow_.columns - 1);
    // The columns must number at least one, as they divide here and below.
    const double share = std::floor((shrunk(size(), flow_.padding).width - gaps) / flow_.columns);
    Size cell{hugsWidth() ? 0 : share, 0};
    for (Node* child : flowing) {
        Direction{false}.offer(*child, hugsWidth() ? std::nullopt : std::optional(share), std::nullopt);
        // All cells share one size: the tallest child sets the height, and the widest sets the
        // width where the panel hugs it.
        cell = {hugsWidth() ? std::max(cell.width, child->size().width) : share,
                std::max(cell.height, child->size().height)};
    }
    // Rounds up in whole numbers: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const auto rows = static_cast<double>((flowing.size() + flow_.columns - 1) / flow_.columns);
    hug(grown(
        {cell.width * flow_.columns + gaps, std::max(0.0, rows * (cell.height + flow_.gap.y) - flow_.gap.y)},
        flow_.padding));

    for (int i = 0; i < std::ssize(flowing); ++i) {
        const int column = i % flow_.columns, row = i / flow_.columns;
        // The alignment acts across the cell only; a child shorter than its cell stays at the top.
        const double inset = alignedOffset(flow_.align, flowing[i]->size().width, cell.width);
        placeInside(*this, *flowing[i],
                    {column * (cell.width + flow_.gap.x) + inset, row * (cell.height + flow_.gap.y)});
    }
}

} // namespace ember
