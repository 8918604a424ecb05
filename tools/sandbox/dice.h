#pragma once

#include <cstdint>
#include <iterator>

namespace sandbox {

/// The world's seeded luck. Its state is saved with the world.
struct Dice {
    std::uint64_t state = 1;

    /// From 0 up to, but not including, 1.
    double unit() {
        state = state * 6364136223846793005 + 1442695040888963407;
        return static_cast<double>((state ^ (state >> 29)) * 0x9e3779b97f4a7c15 >> 11) * 0x1p-53;
    }
    bool chance(double share) { return unit() < share; }
    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }
    const auto& pick(const auto& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }
};

} // namespace sandbox
