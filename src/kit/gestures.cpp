/*
 * Turns touches on a node into drags and taps, for a strip of items and for a map. Either gesture
 * notes a possible tap when the finger comes down, drops it once the finger strays too far, and
 * fires it at the end if it is still there. The three touch handlers share one gesture object, so
 * what the first records is there for the other two.
 */
#include "kit/gestures.h"

#include "engine/scene/stage.h"

namespace ember {
namespace {

class StripGesture {
public:
    StripGesture(Node& strip, std::vector<StripItem> items, std::function<void(std::size_t)> onTap)
        : strip_(strip), items_(std::move(items)), onTap_(std::move(onTap)) {}

    void begin(const Touch& touch) {
        // Clears a press left by a touch that never ended, so that its widget does not stay
        // swollen.
        release();
        // Brings x into the strip's own terms, with the drag so far included: a touch at 300, with
        // the scene area at 20 and the strip at -100, gives 380.
        const Vec2 point = touch.position - Vec2(strip_.stage().sceneArea().x + strip_.position().x, 0);
        for (std::size_t index = 0; index < items_.size(); ++index) {
            const Rect& area = items_[index].area;
            if (point.x > area.x && point.x < area.right() && point.y > area.y && point.y < area.top())
                pressed_ = index;
        }
        scalePressed(pressedScale);
    }

    void move(const Touch& touch) {
        const double step = touch.delta().x;
        const Vec2 position = strip_.position();
        // At -600 a step of -20 stops at -608, and nothing drags the strip to the right of 0.
        strip_.setPosition({std::clamp(position.x + step, -stripTravel, 0.0), position.y});
        // The press goes only when this step is over 1 and the finger is more than 8 sideways from
        // its start, so a trembling finger still taps.
        if (std::abs(step) > jitter && std::abs(touch.position.x - touch.start.x) > tapSlack) release();
    }

    void end(const Touch&) {
        // The widget is back to its size and the press is cleared before the callback runs.
        if (const auto tapped = release()) onTap_(*tapped);
    }

private:
    static constexpr double pressedScale = 1.2;
    static constexpr double jitter = 1;
    static constexpr double tapSlack = 8;

    void scalePressed(double scale) {
        if (!pressed_) return;
        if (const auto widget = items_[*pressed_].widget.lock()) widget->setScale(scale);
    }

    std::optional<std::size_t> release() {
        scalePressed(1);
        return std::exchange(pressed_, std::nullopt);
    }

    Node& strip_;
    std::vector<StripItem> items_;
    std::function<void(std::size_t)> onTap_;
    std::optional<std::size_t> pressed_;
};

class MapGesture {
public:
    MapGesture(Node& map, MapGestures handlers) : map_(map), handlers_(std::move(handlers)) {}

    void begin(const Touch& touch) {
        map_.removeChildByTag(mapPopupTag);
        onTap_ = handlers_.hitTest(touch.position);
    }

    void move(const Touch& touch) {
        const Vec2 way = touch.position - touch.start;
        // Both directions add up: 6 across and 5 up make 11, which drops the tap for the rest of
        // this touch even if the finger returns.
        if (std::abs(way.x) + std::abs(way.y) > tapSlack) onTap_ = {};
        if (handlers_.onMove(touch.delta()) && handlers_.onMoveResult) handlers_.onMoveResult();
    }

    void end(const Touch&) {
        // Emptied before the call, while the local copy keeps the callback alive as it runs.
        if (const Callback onTap = std::exchange(onTap_, {})) onTap();
    }

private:
    static constexpr double tapSlack = 10;

    Node& map_;
    MapGestures handlers_;
    Callback onTap_;
};

template <class Gesture>
void follow(Node& node, Gesture state) {
    const auto gesture = std::make_shared<Gesture>(std::move(state));
    node.listen({.began =
                     [gesture](const Touch& touch) {
                         gesture->begin(touch);
                         return true;
                     },
                 .moved = [gesture](const Touch& touch) { gesture->move(touch); },
                 .ended = [gesture](const Touch& touch) { gesture->end(touch); },
                 .swallows = true});
}

} // namespace

void listenToStrip(Node& strip, std::vector<StripItem> items, std::function<void(std::size_t)> onTap) {
    strip.setPans({.horizontal = true});
    follow(strip, StripGesture(strip, std::move(items), std::move(onTap)));
}

void listenToMap(Node& map, MapGestures gestures) {
    follow(map, MapGesture(map, std::move(gestures)));
}

} // namespace ember
