/*
 * Moves a content panel behind a clipping view by a single offset, which dragging, coasting,
 * tweens and the layout change. A touch runs through grab, drag and release: grab stops what is
 * running, drag moves the view and measures its speed, and release starts a Coast that uses that
 * speed up. Tweens and coasts share one action tag, so stopping it ends either. While loose_ is
 * set the offset may lie beyond the ends; otherwise each layout pulls it back.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/base/error.h"

namespace ember {
namespace {

constexpr int slideAction = -1;
constexpr int contentTag = -1;
constexpr double restingSpeed = 15;

} // namespace

/// The slide after a finger has let go: it slows down, and springs back from beyond the ends.
class ScrollView::Coast final : public RunningAction {
public:
    explicit Coast(ScrollView& view) : view_(view) {}

    std::optional<double> step(double seconds) override {
        constexpr double friction = 3.5;
        constexpr double frictionBeyondEnds = 30;
        constexpr double spring = 14;
        // A long frame counts as a tenth of a second at most, so at a speed of 1000 the view jumps
        // no further than 100.
        const Vec2 moved = view_.offset_ + view_.velocity_ * std::min(seconds, 0.1);
        const Vec2 allowed = view_.withinReach(moved);
        // Only the part beyond the ends shrinks: after a 60th of a second about 79 percent of it
        // is left. Without bouncing it is dropped at once.
        const Vec2 excess = (moved - allowed) * (view_.bounces_ ? std::exp(-spring * seconds) : 0);
        view_.velocity_ =
            view_.velocity_ * std::exp(-(moved == allowed ? friction : frictionBeyondEnds) * seconds);
        view_.loose_ = view_.velocity_.length() > restingSpeed || excess.length() > 0.5;
        view_.moveTo(view_.loose_ ? allowed + excess : allowed);
        return view_.loose_ ? std::nullopt : std::optional(0.0);
    }

    double restsFor(bool) const override { return 0; }

private:
    ScrollView& view_;
};

ScrollView::ScrollView(Stage& stage, Axes axes) : NodeKind(stage) {
    setPans(axes);
    setClips(true);
    setTouchable(true);
    auto& inner = add<Panel>();
    inner.setTag(contentTag);
    inner.setFlow({.kind = axes.vertical ? Flow::Kind::Column : Flow::Kind::Row});
    inner.setPlacement({{axes.horizontal ? Extent::Content : Extent::Fill},
                        {axes.vertical ? Extent::Content : Extent::Fill}});
}

Panel& ScrollView::content() const {
    auto* inner = childByTag<Panel>(contentTag);
    if (!inner) throw Error("the scroll view \"" + name() + "\" has lost its content");
    return *inner;
}

Vec2 ScrollView::maxOffset() const {
    const Size inner = content().size();
    return {std::max(0.0, inner.width - size().width), std::max(0.0, inner.height - size().height)};
}

Vec2 ScrollView::withinReach(Vec2 offset) const {
    const Vec2 most = maxOffset();
    return {std::clamp(offset.x, 0.0, most.x), std::clamp(offset.y, 0.0, most.y)};
}

void ScrollView::arrangeContent() {
    Node::arrangeContent();
    if (!loose_) offset_ = withinReach(offset_);
    placeContent();
}

void ScrollView::placeContent() {
    // The offset grows downward but y grows upward. With a view 100 high and content 300 high,
    // offset 0 puts the lower corner at -200, so that the tops meet, and offset 200 puts it at 0.
    content().placeCorner({-offset_.x, size().height - content().size().height + offset_.y});
}

void ScrollView::moveTo(Vec2 offset) {
    offset_ = offset;
    placeContent();
    scrolled();
    if (onScroll_) onScroll_();
}

void ScrollView::shiftBy(Vec2 step) {
    // Unlike moveTo this tells nobody, so an onScroll_ handler that adds content can call it
    // without being called again.
    offset_ = offset_ + step;
    placeContent();
}

void ScrollView::scrollTo(Vec2 offset, double seconds) {
    stopAction(slideAction);
    // Cleared before the layout, so that arrangeContent brings the offset within reach and the
    // tween starts from there.
    loose_ = false;
    layoutNow();
    const Vec2 from = offset_, to = withinReach(offset);
    if (seconds <= 0) return moveTo(to);
    run(act::tween(
            seconds, [=, this](double t) { moveTo(from * (1 - t) + to * t); }, ease::powerOut(4)),
        slideAction);
}

void ScrollView::scrollToBottom() {
    layoutNow();
    scrollTo({offset_.x, maxOffset().y});
}

void ScrollView::reveal(const Node& node) {
    layoutNow();
    const Rect box = toWindow().inverse().bounds(node.worldBox());
    // A box that starts 30 left of the view gives -30, one that ends 20 past its right edge gives
    // 20, and one in full sight gives 0.
    const double right = box.x < 0 ? box.x : std::max(0.0, box.right() - size().width);
    const double down = box.top() > size().height ? size().height - box.top() : std::max(0.0, -box.y);
    scrollTo(offset_ + Vec2(right, down));
}

bool ScrollView::grab() {
    constexpr double tappableSpeed = 120;
    // Has to be read before the speed is cleared below.
    const bool sliding = loose_ && velocity_.length() > tappableSpeed;
    stopAction(slideAction);
    velocity_ = {};
    lastDragTime_ = stage().timers.now();
    loose_ = true;
    return sliding;
}

void ScrollView::drag(Vec2 step) {
    constexpr double resistance = 0.4;
    constexpr double fastest = 4000;
    Vec2 way{pans().horizontal ? -step.x : 0, pans().vertical ? step.y : 0};
    if (withinReach(offset_ + way) != offset_ + way && bounces_) way = way * resistance;

    const double now = stage().timers.now();
    // The floor of a 120th of a second keeps two moves at the same moment from dividing by zero.
    const double seconds =
        std::max((now - std::exchange(lastDragTime_, now)) / stage().timeScale(), 1.0 / 120);
    // Smooths out uneven steps: from rest, a steady 1000 is measured as 600, then 840, then 936.
    velocity_ = velocity_ * 0.4 + way * (0.6 / seconds);
    if (velocity_.length() > fastest) velocity_ = velocity_ * (fastest / velocity_.length());
    loose_ = true;
    moveTo(bounces_ ? offset_ + way : withinReach(offset_ + way));
}

void ScrollView::release() {
    constexpr double heldStill = 0.1;
    if (!loose_) return; // it was sent somewhere meanwhile
    // A finger that rested before it let go passes on no speed, but the coast still runs, to bring
    // the view back from beyond the ends.
    if ((stage().timers.now() - lastDragTime_) / stage().timeScale() > heldStill) velocity_ = {};
    run([this](Node&) { return std::make_unique<Coast>(*this); }, slideAction);
}

void ScrollView::spin(double notches) {
    const double way = -notches * 70;
    scrollTo(offset_ + (pans().vertical ? Vec2(0, way) : Vec2(way, 0)));
}

} // namespace ember
