/*
 * Keeps the scene tree and draws it. A parent shares ownership of its children, while a child has
 * only a plain pointer back, so both sides are changed together. Children stay sorted by z order,
 * which the drawing walk relies on. Changes to the tree or to sizes mark the layout stale, and
 * changes to the picture ask the stage for a new drawing, of the whole window or of the touched
 * parts.
 */
#include "engine/scene/node.h"

#include <numbers>
#include <typeinfo>

#include "engine/base/error.h"
#include "engine/scene/stage.h"

namespace ember {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

// Takes over the node's own state and imposed size, but neither its parent, its children nor its
// click handler. clone adds copies of the children.
Node::Node(const Node& original)
    : enable_shared_from_this(),
      stage_(original.stage_),
      self_(original.self_),
      imposed_(original.imposed_) {}

// Others may still hold a child, so its pointer back must not outlive the parent.
Node::~Node() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(const Ptr<Node>& child) {
    // A node may not go into itself or into anything below it, as that would close a ring.
    if (!child || isWithin(*child)) throw Error("\"" + name() + "\" cannot hold that node");
    const auto held = child; // `child` may be the old parent's own entry
    // Asked before the old link is cut, since the answer is found by climbing the parents.
    // leaveParent is used instead of detach because detach would also run leaveScene on a mere
    // move.
    const bool wasOnScene = held->isOnScene();
    held->leaveParent();
    held->parent_ = this;
    insertByZOrder(held);
    invalidateLayout();
    // A node that only moves within the scene keeps what it keeps for drawing.
    const bool onScene = isOnScene();
    if (wasOnScene && !onScene) held->leaveScene();
    if (!wasOnScene && onScene) held->enterScene();
}

// The upper bound puts a newcomer after siblings of the same order: a second 0 added to 0, 1 lands
// between them.
void Node::insertByZOrder(Ptr<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->zOrder(), {},
                                                [](const auto& each) { return each->zOrder(); });
    children_.insert(place, std::move(child));
}

void Node::detach() {
    if (!parent_) return;
    const bool wasOnScene = isOnScene();
    leaveParent();
    if (wasOnScene) leaveScene();
}

void Node::leaveParent() {
    if (!parent_) return;
    // Keeps the node alive when the parent's entry, perhaps the last other owner, is erased below.
    const auto self = shared_from_this();
    stage_.dispatcher.retire(self);
    parent_->invalidateLayout();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
}

void Node::removeFromParent() {
    stopActionsBelow();
    detach();
}

void Node::leaveScene() {
    leftScene();
    for (const auto& child : children_) child->leaveScene();
}

void Node::enterScene() {
    // The flag keeps a node from being handed to the stage twice. Actions given to a node off the
    // scene start to be stepped here.
    if (hasActions() && !std::exchange(animated_, true)) stage_.animate(shared_from_this());
    for (const auto& child : children_) child->enterScene();
}

void Node::removeAllChildren() {
    if (!children_.empty()) invalidateLayout();
    const bool onScene = isOnScene();
    // The list is emptied before the loop, so what a child does on leaving cannot disturb the
    // iteration, and nobody finds a half-removed child in it.
    for (auto& child : std::exchange(children_, {})) {
        child->stopActionsBelow();
        child->parent_ = nullptr;
        if (onScene) child->leaveScene();
        stage_.dispatcher.retire(std::move(child));
    }
}

void Node::removeChildByTag(int tag) {
    if (Node* child = taggedChild(tag)) child->removeFromParent();
}

Node* Node::taggedChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag(); });
    return found == children_.end() ? nullptr : found->get();
}

// Direct children come first, then each subtree in order, so a near match wins over a deeper one.
// The node itself is not considered.
Node* Node::find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child.get();
    }
    for (const auto& child : children_) {
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

// A node counts as within itself, which adopt relies on.
bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool Node::isOnScene() const {
    return parent_ ? parent_->isOnScene() : stage_.isRoot(*this);
}

bool Node::isShown() const {
    return isVisible() && (parent_ ? parent_->isShown() : stage_.isRoot(*this));
}

Ptr<Node> Node::clone() const {
    auto twin = copy();
    twin->children_.reserve(children_.size());
    // Linked directly and not through adopt: the order is already right, and the twin has no
    // parent whose layout could be affected. As nothing marks the layout stale here, the flag is
    // copied below.
    for (const auto& child : children_) twin->children_.emplace_back(child->clone())->parent_ = twin.get();
    twin->layoutStale_ = layoutStale_;
    return twin;
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(self_.zOrder, zOrder) == zOrder || !parent_) return;
    // Holds the node while it is out of the list. It goes back in after the siblings of its new
    // order.
    const auto self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_->insertByZOrder(self);
    parent_->invalidateLayout();
}

void Node::setPosition(Vec2 position) {
    // Keeps the extent of each axis but drops its pins, so that a later layout does not pull the
    // node back to them.
    self_.placement.x = {self_.placement.x.extent};
    self_.placement.y = {self_.placement.y.extent};
    change(self_.position, position);
}

void Node::setAnchor(Vec2 anchor) {
    if (std::exchange(self_.anchor, anchor) != anchor) invalidateLayout();
}

void Node::setSize(Size size) {
    setWidth(size.width);
    setHeight(size.height);
}

void Node::setWidth(double width) {
    // An equal number is not enough to stop here: a width that came from Fill or Content still has
    // to become Fixed.
    if (self_.size.width == width && self_.placement.x.extent == Extent::Fixed) return;
    self_.size.width = width;
    self_.placement.x.extent = Extent::Fixed;
    imposed_.width.reset();
    invalidateLayout();
}

void Node::setHeight(double height) {
    if (self_.size.height == height && self_.placement.y.extent == Extent::Fixed) return;
    self_.size.height = height;
    self_.placement.y.extent = Extent::Fixed;
    imposed_.height.reset();
    invalidateLayout();
}

void Node::setVisible(bool visible) {
    if (std::exchange(self_.visible, visible) != visible && parent_) parent_->invalidateLayout();
}

// The rightmost factor acts first, so a point is skewed, then scaled, then turned, and moved last.
Transform Node::toParent() const {
    Transform t{self_.scale.x, 0, 0, self_.scale.y};
    if (self_.skew != Vec2()) {
        constexpr double steepest = 89; // a right angle has no tangent
        const auto slope = [=](double degrees) {
            return std::tan(radians(std::clamp(degrees, -steepest, steepest)));
        };
        t = t * Transform{1, slope(self_.skew.y), slope(self_.skew.x), 1};
    }
    if (self_.rotation != 0) {
        const double sine = std::sin(radians(self_.rotation)), cosine = std::cos(radians(self_.rotation));
        t = Transform{cosine, -sine, sine, cosine} * t;
    }
    // Moves the node so that its anchor lands on its position. With size 100 by 40, anchor (0.5,
    // 0.5), scale 2 and position (200, 100), the anchor is at (100, 40) and the corner at (100,
    // 60). The offset of t has to be zero still when this is worked out.
    const Vec2 corner =
        position() - t.apply({self_.anchor.x * self_.size.width, self_.anchor.y * self_.size.height});
    t.tx = corner.x;
    t.ty = corner.y;
    return t;
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

void Node::onClick(Callback handler) {
    onClick_ = std::move(handler);
    setTouchable(true);
}

void Node::clicked() {
    if (const auto handler = onClick_) handler(); // a copy, as the handler may rebind itself
}

void Node::invalidatePicture() {
    if (!stage_.wholeStale_ && isShown()) stage_.requestDrawing();
}

void Node::invalidateInk() {
    // Nothing to add when the whole window is due, or when this node has already reported for the
    // coming frame: after 7 frames staleAfter_ becomes 8, which blocks further calls until the
    // eighth is drawn.
    if (stage_.wholeStale_ || staleAfter_ > stage_.framesDrawn() || !isShown()) return;
    const auto parts = inkPartsInWindow();
    if (!parts) return stage_.requestDrawing();
    for (const Rect& each : *parts) stage_.requestDrawing(each);
    staleAfter_ = stage_.framesDrawn() + 1;
    stage_.watchMoving(shared_from_this());
}

// No value means that the ink is unknown, an empty rectangle that there is none. The exact type is
// compared, so a derived kind that does not override this counts as unknown.
std::optional<Rect> Node::ownInk() const {
    // Only a plain node is known to paint nothing; every other kind tells for itself.
    return typeid(*this) == typeid(Node) ? std::optional(Rect()) : std::nullopt;
}

std::vector<Rect> Node::ownInkParts() const {
    const auto own = ownInk();
    return own && !own->empty() ? std::vector{*own} : std::vector<Rect>();
}

std::optional<std::vector<Rect>> Node::inkPartsInWindow() const {
    std::vector<Rect> parts;
    if (!inkPartsBelow(toWindow(), parts)) return std::nullopt;
    return parts;
}

// Gives false as soon as one visible node does not know its ink. The list may then be half filled,
// and inkPartsInWindow drops it.
bool Node::inkPartsBelow(const Transform& toWindow, std::vector<Rect>& into) const {
    if (!ownInk()) return false;
    for (const Rect& each : ownInkParts()) into.push_back(toWindow.bounds(each));
    return std::ranges::all_of(children_, [&](const auto& child) {
        return !child->isVisible() || child->inkPartsBelow(toWindow * child->toParent(), into);
    });
}

void Node::draw(Painter& painter, const Brush& outer, std::vector<Node*>& lifted) {
    const Brush brush{outer.transform * toParent(), outer.tint * tint().faded(opacity())};
    // Tints multiply down the tree, so nothing below a fully transparent node could show either.
    if (brush.tint.a == 0) return;
    if (!clips()) return walkTree(painter, brush, lifted);

    const Rect outerClip = painter.clip();
    // The clip is the upright box around the node, so a turned node clips to its bounds and not to
    // its slanted edges.
    const Rect clip = outerClip.intersection(brush.transform.bounds(Rect(size())));
    if (clip.width < 1 || clip.height < 1) return;
    painter.setClip(clip);
    walkTree(painter, brush, lifted);
    painter.setClip(outerClip);
}

void Node::walkTree(Painter& painter, const Brush& brush, std::vector<Node*>& lifted) {
    if (!stage_.noting_) return paintTree(painter, brush, lifted);
    // paintTree raises this count while steps are noted. If it has not moved afterwards, a kind
    // with its own paintTree did the drawing.
    const std::uint64_t walked = stage_.treesWalked_;
    paintTree(painter, brush, lifted);
    // A kind that draws its children its own way, as into a layer, is drawn again whole.
    if (stage_.treesWalked_ == walked)
        stage_.steps_.push_back({this, brush, painter.clip(), Stage::PaintStep::Kind::Tree});
}

// Draws the children of negative order, then the node itself, then the rest: with orders -1, 0 and
// 2 its own picture comes between -1 and 0.
void Node::paintTree(Painter& painter, const Brush& brush, std::vector<Node*>& lifted) {
    const auto paintOwn = [&] {
        if (stage_.noting_) return stage_.noteStep(*this, painter, brush);
        paint(painter, brush);
    };
    if (stage_.noting_) ++stage_.treesWalked_;
    bool painted = false;
    for (const auto& child : children_) {
        // Tested before visibility, so a hidden child of order 0 or more still marks the point
        // where the own picture belongs.
        if (child->zOrder() >= 0 && !std::exchange(painted, true)) paintOwn();
        if (!child->isVisible()) continue;
        if (child->globalOrder() > 0) {
            // Only listed, for drawing outside this walk.
            lifted.push_back(child.get());
        } else {
            child->draw(painter, brush, lifted);
        }
    }
    // Reached with no children, or with only negative orders: the own picture then comes last.
    if (!painted) paintOwn();
}

} // namespace ember
