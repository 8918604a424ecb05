#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/graphics/painter.h"
#include "engine/scene/action.h"
#include "engine/scene/placement.h"
#include "engine/scene/touch.h"

namespace ember {

class Stage;

/// The text that a node shows, for whoever inspects the screen.
struct ShownText {
    std::string text;
    /// In the node's own points.
    std::vector<Rect> lines;
    /// It does not fit the room that it was given.
    bool overflows = false;
};

/// What a copy of a node keeps.
struct NodeProperties {
    std::string name;
    int tag = 0;
    int zOrder = 0;
    int globalOrder = 0;
    Vec2 position;
    Vec2 anchor;
    Vec2 scale{1, 1};
    Vec2 skew;
    double rotation = 0;
    double opacity = 1;
    Size size;
    Color tint = color::white;
    Placement placement;
    bool visible = true;
    bool touchable = false;
    bool clips = false;
    bool overlay = false;
    Axes pans;
};

/// One element of the scene. Children are placed from its lower left corner, and drawn by z-order, then in
/// the order in which they came. A removed node lives until the present handler has returned.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(Stage& stage) : stage_(stage) {}
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    Stage& stage() const { return stage_; }

    // The tree

    /// Makes a child: `row.add<Label>("text")`.
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        return attach(std::make_shared<T>(stage_, std::forward<Args>(args)...));
    }
    /// Takes in a node, from its earlier parent if it has one.
    template <class T>
    T& attach(const Ptr<T>& child) {
        adopt(child);
        return *child;
    }
    template <class T>
    T& attach(const Ptr<T>& child, int zOrder) {
        child->setZOrder(zOrder);
        return attach(child);
    }
    /// Leaves the parent. Its actions and those below it end.
    void removeFromParent();
    /// Leaves the parent. Its actions pause until it is back on the scene.
    void detach();
    void removeAllChildren();
    /// Does nothing when there is no such child.
    void removeChildByTag(int tag);

    Node* parent() const { return parent_; }
    const std::vector<Ptr<Node>>& children() const { return children_; }
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(taggedChild(tag));
    }
    /// The node of that name anywhere below, or null.
    Node* find(std::string_view name) const;
    bool isWithin(const Node& ancestor) const;
    bool isOnScene() const;
    /// On the scene and not hidden, neither itself nor by an ancestor.
    bool isShown() const;

    /// A deep copy, without handlers and actions.
    Ptr<Node> clone() const;

    // Identity and order

    const std::string& name() const { return self_.name; }
    void setName(std::string name) { self_.name = std::move(name); }
    int tag() const { return self_.tag; }
    void setTag(int tag) { self_.tag = tag; }
    int zOrder() const { return self_.zOrder; }
    /// Below 0 a child is drawn behind its parent.
    void setZOrder(int zOrder);
    int globalOrder() const { return self_.globalOrder; }
    /// Above 0 the node is drawn over the whole scene and takes touches first, wherever it is in the tree.
    void setGlobalOrder(int order) { change(self_.globalOrder, order); }

    // Geometry

    /// Where the anchor stands in the parent.
    Vec2 position() const { return self_.position; }
    /// Frees the node from the pins of its layout.
    void setPosition(Vec2 position);
    Vec2 anchor() const { return self_.anchor; }
    /// From (0, 0), the lower left corner, to (1, 1).
    void setAnchor(Vec2 anchor);
    Size size() const { return self_.size; }
    void setSize(Size size);
    void setWidth(double width);
    void setHeight(double height);
    Vec2 scale() const { return self_.scale; }
    void setScale(Vec2 scale) { change(self_.scale, scale); }
    void setScale(double scale) { setScale(Vec2(scale, scale)); }
    double rotation() const { return self_.rotation; }
    /// Clockwise, in degrees.
    void setRotation(double degrees) { change(self_.rotation, degrees); }
    /// In degrees: x leans the upright edges to the right, y lifts the right end of the level ones.
    void setSkew(Vec2 degrees) { change(self_.skew, degrees); }

    Transform toParent() const;
    Transform toWindow() const;
    Vec2 toWorld(Vec2 local) const { return toWindow().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWindow().inverse().apply(world); }
    Rect worldBox() const { return toWindow().bounds(Rect(size())); }

    // Layout

    const Placement& placement() const { return self_.placement; }
    void setPlacement(const Placement& placement);
    /// Brings sizes and positions up to date now; otherwise that happens before the next touch or frame.
    void layoutNow();
    /// For containers: has the node take its size and arrange what it holds.
    void arrange(const Imposed& imposed = {});
    /// For containers: moves the lower left corner, keeping the pins.
    void placeCorner(Vec2 corner);

    // Looks

    bool isVisible() const { return self_.visible; }
    /// A hidden node takes no touches, and no room in a row, column or grid.
    void setVisible(bool visible);
    double opacity() const { return self_.opacity; }
    /// From 0 to 1; it multiplies down the tree, as the tint does.
    void setOpacity(double opacity) { change(self_.opacity, std::clamp(opacity, 0.0, 1.0)); }
    Color tint() const { return self_.tint; }
    void setTint(Color tint) { change(self_.tint, tint); }
    bool clips() const { return self_.clips; }
    void setClips(bool clips) { change(self_.clips, clips); }
    bool isOverlay() const { return self_.overlay; }
    /// Says that the node lies over others on purpose: a dialog, a toast, a floating number.
    void setOverlay(bool overlay) { self_.overlay = overlay; }
    Axes pans() const { return self_.pans; }
    /// Says that what the node holds slides along these axes, so part of it may be out of view.
    void setPans(Axes axes) { self_.pans = axes; }
    virtual std::optional<ShownText> shownText() const { return std::nullopt; }
    /// Where the node and all that it holds paint, in the window's points, in parts that leave out where
    /// pictures are clear: what a change of the node draws again. Null where a kind cannot tell.
    std::optional<std::vector<Rect>> inkPartsInWindow() const;

    // Touch

    bool isTouchable() const { return self_.touchable; }
    /// A touchable node keeps the touches on its box from what lies beneath. Its children decide for
    /// themselves.
    void setTouchable(bool touchable) { self_.touchable = touchable; }
    /// Replaces the earlier handler and makes the node touchable.
    void onClick(Callback handler);
    /// Hears a finger come down on the node (true) and leave it again (false).
    void onPress(std::function<void(bool down)> handler) { onPress_ = std::move(handler); }
    void listen(TouchListener listener) {
        listeners_.push_back(std::make_shared<TouchListener>(std::move(listener)));
    }

    // Actions

    /// Actions run from the next frame on, and only while the node is on the scene.
    void run(const Action& action, int tag = 0);
    void stopActions();
    void stopAction(int tag);
    bool hasActions() const { return !actions_.empty(); }
    /// Changes whenever all actions are stopped.
    unsigned actionEpoch() const { return actionEpoch_; }

protected:
    Node(const Node& original);
    virtual Ptr<Node> copy() const { return Ptr<Node>(new Node(*this)); }

    virtual void paint(Painter&, const Brush&) {}
    /// Whether `paint` may draw something opaque that covers what lies beneath: a whole frame's probe, which
    /// looks only for that, leaves out a kind that cannot.
    virtual bool mayCover() const { return true; }
    /// Where `paint` may draw, in the node's own points; null where it cannot be told.
    virtual std::optional<Rect> ownInk() const;
    /// Where within `ownInk` `paint` may draw, in the node's own points; by default all of it.
    virtual std::vector<Rect> ownInkParts() const;
    /// Draws the node and its children. A kind that draws them its own way either hands them to this one, as
    /// they are, or draws nothing else in a probe: the drawing then runs it again whole.
    virtual void paintTree(Painter& painter, const Brush& brush, std::vector<Node*>& lifted);
    /// Settles the size where it follows the content, and places the children.
    virtual void arrangeContent();
    /// Sizes and places a child by its pins.
    void arrangeFreely(Node& child) const;
    /// Whether the width, or the height, is left to the content.
    bool hugsWidth() const { return placement().x.extent != Extent::Fixed && !imposed_.width; }
    bool hugsHeight() const { return placement().y.extent != Extent::Fixed && !imposed_.height; }
    /// Takes the content's size along the axes that hug it.
    void hug(Size content);
    void invalidateLayout();
    /// The whole window is to be drawn again.
    void invalidatePicture();
    /// Only where the node paints is to be drawn again, before the change and after it.
    void invalidateInk();

    template <class T>
    void change(T& property, const T& value) {
        if (property == value) return;
        invalidateInk();
        property = value;
    }

    virtual void pressChanged(bool /*down*/) {}
    virtual void clicked();
    /// The node has left the scene, on its own or with what holds it: what it keeps only for drawing may go.
    virtual void leftScene() {}

private:
    friend class Stage;
    friend class TouchRouter;

    struct ActionSlot {
        std::unique_ptr<RunningAction> running;
        int tag = 0;
        std::uint64_t startedInFrame = 0;
        bool stopped = false;
    };

    void adopt(const Ptr<Node>& child);
    /// Leaves the parent without telling the nodes below.
    void leaveParent();
    /// Tells the node and all below it that they have left the scene.
    void leaveScene();
    /// Has the stage step the actions of the node and all below it again, now that they are back on the
    /// scene.
    void enterScene();
    void insertByZOrder(Ptr<Node> child);
    Node* taggedChild(int tag) const;
    void stopActionsBelow();
    void stepActions(double seconds);
    double restsFor(bool seen) const;
    void draw(Painter& painter, const Brush& outer, std::vector<Node*>& lifted);
    /// While a probe notes the frame's steps, notes a tree that `paintTree` did not walk itself as one step.
    void walkTree(Painter& painter, const Brush& brush, std::vector<Node*>& lifted);
    /// False where a kind cannot tell.
    bool inkPartsBelow(const Transform& toWindow, std::vector<Rect>& into) const;

    Stage& stage_;
    NodeProperties self_;
    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    Imposed imposed_;
    bool layoutStale_ = true;
    /// Whether the stage steps its actions: only while it is on the scene.
    bool animated_ = false;
    /// The count of frames drawn by the time its earlier place was marked stale.
    std::uint64_t staleAfter_ = 0;
    unsigned actionEpoch_ = 0;
    std::vector<Ptr<ActionSlot>> actions_;
    Callback onClick_;
    std::function<void(bool)> onPress_;
    std::vector<Ptr<TouchListener>> listeners_;
};

/// Gives a kind of node its `copy`.
template <class Self, class Base = Node>
class NodeKind : public Base {
public:
    using Base::Base;

protected:
    Ptr<Node> copy() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

/// A weak handle to a node that may be null.
inline Weak<Node> handleOf(Node* node) {
    return node ? node->weak_from_this() : Weak<Node>();
}

/// A counted handle to a node that is known by reference; it converts to a `Weak` one.
template <class T>
Ptr<T> share(T& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

/// What a handler that may outlive the node captures of it.
template <class T>
Weak<T> weakOf(T& node) {
    return share(node);
}

} // namespace ember
