#pragma once

#include <cstdint>

namespace ember {

/// A small seeded generator that gives the same draws on every system.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, but not including, 1.
    double unit() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((mixed ^ (mixed >> 31)) >> 11) * 0x1p-53;
    }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }

private:
    std::uint64_t state_;
};

} // namespace ember
