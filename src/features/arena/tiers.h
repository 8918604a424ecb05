#pragma once

#include <array>
#include <string_view>

/// The arena's reward tiers by score band, which open in three steps during a season.
namespace ember::arena {

struct Tier {
    std::string_view band;
    int boxes = 0;
    int reputation = 0;
};

inline constexpr std::array<Tier, 12> tiers{{{"<1400", 0, 5},
                                             {"1400-1600", 1, 5},
                                             {"1600-1700", 2, 10},
                                             {"1700-1800", 3, 15},
                                             {"1800-1900", 4, 20},
                                             {"1900-2000", 5, 20},
                                             {"2000-2100", 6, 30},
                                             {"2100-2200", 7, 30},
                                             {"2200-2300", 8, 40},
                                             {"2300-2400", 9, 40},
                                             {"2400-2500", 10, 50},
                                             {">2500", 11, 60}}};

inline constexpr int lastStage = 2;

/// The first tier, from 0, that the stage has not opened: 4, 8, or 12 when all are open.
constexpr std::size_t firstClosedTier(int stage) {
    return stage <= 0 ? 4 : stage == 1 ? 8 : tiers.size();
}

/// The rows shown: the open ones, the one counting down, and at least eight.
constexpr std::size_t shownTiers(int stage) {
    return std::min(tiers.size(), std::max<std::size_t>(firstClosedTier(stage) + 1, 8));
}

} // namespace ember::arena
