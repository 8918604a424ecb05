#pragma once

#include <functional>

#include "engine/scene/touch_router.h"
#include "engine/widgets/panel.h"

namespace ember {

/// A window onto a larger panel, its `content`, which follows a finger, coasts and bounces.
class ScrollView : public NodeKind<ScrollView, Panel>, public Draggable {
public:
    /// The content is a column, or a row when it scrolls sideways only, that grows with what it holds.
    explicit ScrollView(Stage& stage, Axes axes = {.vertical = true});

    Panel& content() const;
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// How far the view has moved right and down from the content's upper left corner.
    Vec2 offset() const { return offset_; }
    Vec2 maxOffset() const;
    /// Goes there, as far as the content reaches: at once, or slowing down over `seconds`.
    void scrollTo(Vec2 offset, double seconds = 0);
    void scrollToTop() { scrollTo({}); }
    void scrollToBottom();
    /// Moves just far enough to show a node of the content.
    void reveal(const Node& node);
    /// Moves along with content that grew above or left of what shows, so that this stays in sight; a finger
    /// or a slide goes on from there. The content is laid out already.
    void shiftBy(Vec2 step);
    /// Heard each time the view shows another part of its content: by whoever fills it as it comes into view.
    void onScroll(std::function<void()> heard) { onScroll_ = std::move(heard); }

    Axes dragAxes() const override { return pans(); }
    bool grab() override;
    void drag(Vec2 step) override;
    void release() override;
    void spin(double notches) override;

protected:
    void arrangeContent() override;
    /// The view shows another part of the content.
    virtual void scrolled() {}

private:
    class Coast;
    void moveTo(Vec2 offset);
    Vec2 withinReach(Vec2 offset) const;
    void placeContent();

    Vec2 offset_;
    Vec2 velocity_;
    double lastDragTime_ = 0;
    bool bounces_ = true;
    /// A finger or its momentum rules the offset, which may then lie beyond the ends.
    bool loose_ = false;
    std::function<void()> onScroll_;
};

} // namespace ember
