#pragma once

#include "engine/scene/node.h"

/// Listeners that take every touch which reaches their node, wherever it starts, and pass none on.
namespace ember {

/// Something to tap on a strip.
struct StripItem {
    /// Its x counts from the strip's position, its y from the foot of the window.
    Rect area;
    /// Swells while it is pressed.
    Weak<Node> widget;
};

/// How far a strip can be dragged to the left.
constexpr double stripTravel = 608;

/// Lets a strip that is wider than the screen be dragged sideways. Where areas overlap, the later item is
/// tapped.
void listenToStrip(Node& strip, std::vector<StripItem> items, std::function<void(std::size_t index)> onTap);

/// The tag of the popup that a touch on a map closes.
constexpr int mapPopupTag = 9999;

struct MapGestures {
    /// Looks at what lies under the finger as it comes down. Gives what a tap there does, if anything.
    std::function<Callback(Vec2 point)> hitTest;
    /// Each step of the finger. When it returns true, `onMoveResult` follows.
    std::function<bool(Vec2 step)> onMove;
    Callback onMoveResult;
};

void listenToMap(Node& map, MapGestures gestures);

} // namespace ember
