/*
 * Plain value types for layout and drawing: points, sizes, rectangles, insets and affine maps.
 * Operations return new values and leave their operands alone. Rectangles are kept as a lower left
 * corner with an extent, so the right and top edges are computed, and maps carry points and boxes
 * from one coordinate system to another.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace ember {

/// Lets coordinates be written with whole and fractional numbers alike.
template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// A point or a step, in points. The y axis points up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    // Each argument has a type of its own, so an int and a double can be mixed within braces
    // without a narrowing error.
    constexpr Vec2(Arithmetic auto right, Arithmetic auto up) : x(right), y(up) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto wide, Arithmetic auto high) : width(wide), height(high) {}

    bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Arithmetic auto left, Arithmetic auto bottom, Arithmetic auto wide, Arithmetic auto high)
        : x(left), y(bottom), width(wide), height(high) {}
    // Lies at the origin.
    constexpr explicit Rect(Size extent) : width(extent.width), height(extent.height) {}

    bool operator==(const Rect&) const = default;
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // All four edges count as inside, so a point on the shared edge of two neighbours is in both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }

    /// The smallest rectangle that holds both.
    constexpr Rect united(const Rect& other) const {
        // An empty rectangle is not left out: its corner still stretches the result.
        const double left = std::min(x, other.x);
        const double bottom = std::min(y, other.y);
        return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
    }
    constexpr Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double bottom = std::max(y, other.y);
        // Without the 0, rectangles that lie apart would get a negative extent. Those that only
        // touch give an empty one too; its corner means nothing then.
        return {left, bottom, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(top(), other.top()) - bottom)};
    }
};

// Written in the order top, right, bottom, left.
struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static constexpr Insets all(double each) { return {each, each, each, each}; }
    bool operator==(const Insets&) const = default;
};

enum class Align { Start, Center, End };

/// Where something `used` long begins within `room`.
constexpr double alignedOffset(Align align, double used, double room) {
    // 40 used in a room of 100 begins at 0, 30 or 60. Something longer than its room gets a
    // negative offset, unless aligned to the start.
    return align == Align::Start ? 0 : align == Align::Center ? (room - used) / 2 : room - used;
}

/// The affine map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults map each point to itself.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Holds for moving, scaling and mirroring, which keep the sides of a rectangle along the axes.
    constexpr bool isUpright() const { return b == 0 && c == 0; }

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        // The order matters: a move by 10 times a scaling by 2 takes x = 1 to 12, the other way
        // round to 22.
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// A map that flattens everything has no inverse; its stand-in sends every point far away.
    constexpr Transform inverse() const {
        // The factor by which the map scales areas, negative when it mirrors.
        const double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, -1e9, -1e9};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// The upright box around the mapped rectangle.
    constexpr Rect bounds(const Rect& r) const {
        // An affine map takes centre to centre, so only the extent is left to find. Each side adds
        // the size of its share along an axis, whatever its sign: a quarter turn (a = 0, b = 1, c
        // = -1, d = 0) makes a 4 by 2 box 2 wide and 4 high.
        const Vec2 middle = apply(r.center());
        const auto magnitude = [](double v) { return v < 0 ? -v : v; };
        const double width = magnitude(a * r.width) + magnitude(c * r.height);
        const double height = magnitude(b * r.width) + magnitude(d * r.height);
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }
};

} // namespace ember
