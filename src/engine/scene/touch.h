#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace ember {

/// One finger, in window points.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return position - previous; }
};

/// Hears the touches that reach its node in the drawing order, wherever on the screen they begin.
struct TouchListener {
    /// Whether to follow this touch; without the function, every touch is followed.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// Keeps the touches that it follows from everything beneath.
    bool swallows = false;
};

struct Axes {
    bool horizontal = false;
    bool vertical = false;

    bool any() const { return horizontal || vertical; }
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

} // namespace ember
