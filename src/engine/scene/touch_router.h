#pragma once

#include "engine/scene/stage.h"

namespace ember {

/// A node whose content follows a finger, also one that came down on something inside it.
class Draggable {
public:
    virtual ~Draggable() = default;
    virtual Axes dragAxes() const = 0;
    /// A finger has come down. Returns whether that stopped a slide; such a touch is no tap.
    virtual bool grab() = 0;
    virtual void drag(Vec2 step) = 0;
    virtual void release() = 0;
    /// The mouse wheel; above 0 towards the start.
    virtual void spin(double notches) = 0;
};

/// Hands the one finger to the nodes under it, the last drawn first. Positions are in window points.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : stage_(stage) {}

    void begin(Vec2 position);
    void move(Vec2 position);
    void end(Vec2 position);
    void wheel(Vec2 position, double notches);

    /// The topmost node that would keep a touch there to itself.
    Node* receiverAt(Vec2 position) const;

    /// A finger is about to reach this node, or none.
    Signal<Node*> touching;

private:
    struct Follower {
        Weak<Node> node;
        Ptr<TouchListener> listener;
    };

    /// Whether a listener swallowed the touch.
    bool offerToListeners(const Ptr<Node>& node);
    void notifyFollowers(std::function<void(const Touch&)> TouchListener::*event);
    void grab(const Ptr<Node>& node);
    void setPressed(bool down);
    void startDragIfFar();

    Stage& stage_;
    std::optional<Touch> touch_;
    std::vector<Follower> followers_;
    Weak<Node> target_;
    bool pressed_ = false;
    std::vector<std::weak_ptr<Draggable>> grabbed_;
    std::weak_ptr<Draggable> dragged_;
};

} // namespace ember
