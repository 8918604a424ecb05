/*
 * Follows one finger from begin() to end() and turns it into listener events, presses, drags and
 * clicks. begin() goes down from the topmost node until a listener swallows the touch or a node
 * under the finger takes it. move() then either feeds the drag under way or looks for the start of
 * one, and end() releases everything and may click. Between these calls nodes are held weakly, so
 * each use has to check that they still exist.
 */
#include "engine/scene/touch_router.h"

namespace ember {
namespace {

/// A finger may wander this far and still tap.
constexpr double deadZone = 10;

// The clip is tested in window points but the box in the node's own, so that turned or scaled
// nodes are hit where they show.
bool takes(const ShownNode& shown, Vec2 position) {
    return shown.node.isTouchable() && shown.clip.contains(position) &&
           Rect(shown.node.size()).contains(shown.toWindow.inverse().apply(position));
}

/// The node itself and its ancestors, as far as they can be dragged; an overlay ends the search.
std::vector<Ptr<Draggable>> draggablesAround(Node* node) {
    std::vector<Ptr<Draggable>> found;
    // The step up comes after the body, so a touchable overlay is itself still considered. The
    // nearest draggable comes first.
    for (; node; node = node->isOverlay() && node->isTouchable() ? nullptr : node->parent()) {
        auto draggable = std::dynamic_pointer_cast<Draggable>(node->shared_from_this());
        if (draggable && node->isTouchable()) found.push_back(std::move(draggable));
    }
    return found;
}

} // namespace

Node* TouchRouter::receiverAt(Vec2 position) const {
    const auto shown = stage_.shownNodes();
    for (auto topmost = shown.rbegin(); topmost != shown.rend(); ++topmost) {
        const ShownNode& each = *topmost;
        // A swallowing listener counts wherever the position is, because listeners also hear
        // touches outside their node. Its began is not asked here.
        const bool swallows = std::ranges::any_of(each.node.listeners_,
                                                  [](const auto& listener) { return listener->swallows; });
        if (swallows || takes(each, position)) return &each.node;
    }
    return nullptr;
}

void TouchRouter::begin(Vec2 position) {
    if (touch_) return;
    touch_ = Touch{position, position, position};
    stage_.dispatcher.run([&] {
        touching(receiverAt(position));
        // Listeners may change the scene, so the way down is settled before any of them runs.
        std::vector<std::pair<Ptr<Node>, bool>> way;
        for (const auto& each : stage_.shownNodes()) {
            const bool hit = takes(each, position);
            // Nodes that are not hit stay on the way if they have listeners, but only a hit node
            // can be grabbed.
            if (hit || !each.node.listeners_.empty()) way.emplace_back(share(each.node), hit);
        }
        std::ranges::reverse(way);
        for (const auto& [node, hit] : way) {
            if (offerToListeners(node)) return;
            if (hit) return grab(node);
        }
    });
}

bool TouchRouter::offerToListeners(const Ptr<Node>& node) {
    // Walks a copy, as began may change the node's listeners.
    for (const auto& listener : std::vector(node->listeners_)) {
        if (listener->began && !listener->began(*touch_)) continue;
        followers_.push_back({node, listener});
        if (listener->swallows) return true;
    }
    return false;
}

void TouchRouter::grab(const Ptr<Node>& node) {
    bool stoppedSlide = false;
    for (const auto& draggable : draggablesAround(node.get())) {
        // Every draggable around the node is grabbed, even after one has reported a stopped slide.
        // Such a touch gets no target, so it cannot press or click, but it can still become a
        // drag.
        stoppedSlide |= draggable->grab();
        grabbed_.push_back(draggable);
    }
    if (stoppedSlide) return;
    target_ = node;
    setPressed(true);
}

void TouchRouter::setPressed(bool down) {
    const auto target = target_.lock();
    // The exchange comes first, so pressed_ is brought up to date even when the target is gone.
    if (std::exchange(pressed_, down) == down || !target) return;
    target->pressChanged(down);
    if (const auto handler = target->onPress_) handler(down);
}

void TouchRouter::notifyFollowers(std::function<void(const Touch&)> TouchListener::*event) {
    for (const auto& [weakNode, listener] : std::vector(followers_)) {
        const auto node = weakNode.lock();
        if (node && node->isOnScene() && *listener.*event)
            stage_.dispatcher.run([&] { (*listener.*event)(*touch_); });
    }
}

void TouchRouter::move(Vec2 position) {
    if (!touch_ || position == touch_->position) return;
    touch_->previous = std::exchange(touch_->position, position);
    stage_.dispatcher.run([&] {
        notifyFollowers(&TouchListener::moved);
        // Once a drag runs, the press is not looked at again.
        if (const auto dragged = dragged_.lock()) return dragged->drag(touch_->delta());
        startDragIfFar();
        // Comes after startDragIfFar(), which drops the target when the finger has gone too far
        // for a tap. Until then, leaving the node lifts the press and coming back restores it.
        if (const auto target = target_.lock())
            setPressed(Rect(target->size()).contains(target->toLocal(position)));
    });
}

void TouchRouter::startDragIfFar() {
    const Vec2 way = touch_->position - touch_->start;
    // Without anything to drag, the finger may wander any distance and still click if it ends on
    // its target.
    if (grabbed_.empty() || way.length() <= deadZone) return;
    setPressed(false);
    target_.reset();
    for (const auto& each : grabbed_) {
        const auto draggable = each.lock();
        if (!draggable) continue;
        // A way of (3, 12) is about 12.4 long and goes to the nearest vertical draggable; equal
        // parts count as vertical. If none fits, the next move tries again.
        if (std::abs(way.x) > std::abs(way.y) ? draggable->dragAxes().horizontal
                                              : draggable->dragAxes().vertical) {
            dragged_ = draggable;
            // The first step is the whole way from the start, dead zone included, so the content
            // catches up with the finger.
            return draggable->drag(way);
        }
    }
}

void TouchRouter::end(Vec2 position) {
    if (!touch_) return;
    move(position);
    // Taken after the last move and before setPressed(false), which clears the flag that decides
    // on the click.
    const auto target = pressed_ ? target_.lock() : nullptr;
    stage_.dispatcher.run([&] {
        for (const auto& each : grabbed_) {
            if (const auto draggable = each.lock()) draggable->release();
        }
        setPressed(false);
        notifyFollowers(&TouchListener::ended);
        // Checked again because the callbacks above may have hidden the target or made it
        // untouchable.
        if (target && target->isShown() && target->isTouchable()) target->clicked();
    });
    // Cleared only after the callbacks, since notifyFollowers() reads the touch.
    touch_.reset();
    followers_.clear();
    target_.reset();
    grabbed_.clear();
    dragged_.reset();
}

void TouchRouter::wheel(Vec2 position, double notches) {
    const auto around = draggablesAround(receiverAt(position));
    if (!around.empty()) stage_.dispatcher.run([&] { around.front()->spin(notches); });
}

} // namespace ember
