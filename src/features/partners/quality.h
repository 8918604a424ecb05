#pragma once

#include <algorithm>

#include "model/colors.h"
#include "model/gates.h"

namespace ember {

/// What goes with one quality of a partner, who knows as many skills as its number.
struct PartnerQuality {
    const char* name;
    /// In percent.
    int damage, gathering;
    Amount dismissalFragments;
    /// What advancing from it takes.
    int advanceLevel = 0;
    Amount advanceFragments = 0;

    Gate advanceGate() const { return {Gate::Measure::Level, advanceLevel, "人物等级达到{1}级后可进阶"}; }
};

constexpr int topQuality = 6;

inline const PartnerQuality& qualityOf(int quality) {
    static constexpr PartnerQuality qualities[] = {
        {"普通", 0, 0, 100, 20, 1000},     {"优秀", 2, 20, 300, 20, 2000},    {"精英", 5, 40, 700, 20, 5000},
        {"史诗", 10, 60, 1700, 25, 12000}, {"传说", 20, 80, 4100, 35, 50000}, {"不朽", 50, 100, 14100}};
    return qualities[std::clamp(quality, 1, topQuality) - 1];
}

} // namespace ember
