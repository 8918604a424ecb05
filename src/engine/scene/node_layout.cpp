/*
 * Works out sizes and positions from the top of the tree down. `invalidateLayout` marks a node and
 * its ancestors stale, and `arrange` then passes over a node that is neither stale nor given new
 * extents. A parent first imposes the extents of the axes that fill, then pins the child by the
 * size that comes of it.
 */
#include "engine/scene/node.h"

namespace ember {
namespace {

std::optional<double> stretched(const AxisPlacement& axis, double room) {
    if (axis.extent != Extent::Fill) return std::nullopt;
    return std::max(0.0, room - axis.start.value_or(0) - axis.end.value_or(0));
}

// A start wins over an end, and an end over a middle. In a room of 200, a length of 50 starts at
// 130 with an end of 20, and at 80 with a middle of 5.
double pinnedStart(const AxisPlacement& axis, double length, double room, double unpinned) {
    if (axis.start) return *axis.start;
    if (axis.end) return room - *axis.end - length;
    return axis.middle ? (room - length) / 2 + *axis.middle : unpinned;
}

} // namespace

void Node::setPlacement(const Placement& placement) {
    self_.placement = placement;
    invalidateLayout();
}

void Node::invalidateLayout() {
    for (Node* node = this; node; node = node->parent_) node->layoutStale_ = true;
    invalidatePicture();
}

void Node::layoutNow() {
    Node* root = this;
    while (root->parent_) root = root->parent_;
    root->arrange(root->imposed_);
    arrange(imposed_); // in case that it is hidden
}

void Node::arrange(const Imposed& imposed) {
    if (!layoutStale_ && imposed == imposed_) return;
    // Set before the content is arranged, as `hugsWidth` and `hugsHeight` read it.
    imposed_ = imposed;
    self_.size = {imposed.width.value_or(size().width), imposed.height.value_or(size().height)};
    arrangeContent();
    layoutStale_ = false;
}

void Node::arrangeContent() {
    for (const auto& child : children_) arrangeFreely(*child);
}

void Node::arrangeFreely(Node& child) const {
    const Placement& pins = child.placement();
    child.arrange({stretched(pins.x, size().width), stretched(pins.y, size().height)});
    if (!pins.isPinned()) return;
    const Size own = child.size();
    const Vec2 corner = child.position() - Vec2(child.anchor().x * own.width, child.anchor().y * own.height);
    child.placeCorner({pinnedStart(pins.x, own.width, size().width, corner.x),
                       pinnedStart(pins.y, own.height, size().height, corner.y)});
}

void Node::placeCorner(Vec2 corner) {
    // Rounds the corner, not the anchor point: a corner at 10.4 with a width of 25 and an anchor
    // of 0.5 gives the position 22.5.
    const Vec2 whole{std::round(corner.x), std::round(corner.y)};
    change(self_.position, whole + Vec2(anchor().x * size().width, anchor().y * size().height));
}

void Node::hug(Size content) {
    if (hugsWidth()) self_.size.width = content.width;
    if (hugsHeight()) self_.size.height = content.height;
}

} // namespace ember
