/*
 * Colours of four 8-bit channels, tinted and faded channel by channel into new values.
 */
#pragma once

#include <cstdint>

namespace ember {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;

    /// This colour seen through a tint.
    constexpr Color operator*(Color tint) const {
        // Taken as int, since 255 * 255 overflows a byte. 255 keeps a channel; 128 by 128 gives
        // 64, the fraction cut.
        const auto mix = [](int left, int right) { return static_cast<std::uint8_t>(left * right / 255); };
        return {mix(r, tint.r), mix(g, tint.g), mix(b, tint.b), mix(a, tint.a)};
    }

    // Expects an opacity from 0 to 1; 255 at 0.5 gives 128.
    constexpr Color faded(double opacity) const {
        return {r, g, b, static_cast<std::uint8_t>(a * opacity + 0.5)};
    }
};

namespace color {
constexpr Color white{255, 255, 255};
constexpr Color black{0, 0, 0};
constexpr Color clear{0, 0, 0, 0};
} // namespace color

} // namespace ember
