#pragma once

#include <algorithm>
#include <string>

#include "core/value.h"

namespace ember::works {

// Skills

constexpr int skillCount = 8, topSkillLevel = 5;

inline int skillLevel(int id) {
    return id % 100;
}
/// The id that a skill's row shows: its own, or its first level's while it is not learnt.
inline int shownSkill(int id, int number) {
    return skillLevel(id) == 0 ? number * 100 + 1 : id;
}

/// The level that the confirmation offers, and whether it is the first.
struct SkillStep {
    int id = 0;
    bool learning = false;
};
/// Any id whose level is 0, whatever its hundreds, offers the first level of the skill of that number.
inline SkillStep nextSkill(int current, int number) {
    if (skillLevel(current) == 0) return {number * 100 + 1, true};
    return {current + 1, false};
}

// The contribution shop

constexpr int shopRows = 6;

/// The price of the next purchase after `bought` of them, each shop level taking 5 % off. A count or a level
/// from the server past any real one is held where the sum cannot overflow, and the price at 0 or above.
inline Amount shopPrice(Amount bought, int shopLevel) {
    constexpr Amount mostBought = 1'000'000;
    constexpr int freeLevel = 20;
    bought = std::clamp<Amount>(bought, 0, mostBought);
    const Amount base = 500 + 50 * bought * (bought + 1);
    return base * (100 - 5 * Amount{std::clamp(shopLevel, 0, freeLevel)}) / 100;
}

// Worship

struct WorshipLimit {
    int worships = 0;
    const char* note = "";
};
inline WorshipLimit worshipLimit(int vip) {
    if (vip < 2) return {2, "(VIP2额外4次)"};
    if (vip < 5) return {6, "(VIP5额外4次)"};
    return {10, ""};
}
constexpr int freeWorships = 2;

// Caravans

constexpr double tripSeconds = 7200;
constexpr int tripsADay = 5;

/// One trip's reward, as "{1}金币，{2}声望，{3}公会经验" shows it: 1 + e / 100 times the base, e being the
/// bonus in whole percent. Worked out in hundredths, so that 10 × 1.06 shows 10.6.
struct TripReward {
    double coins, reputation, guildExp;
};
inline TripReward tripReward(Amount expadd, int level) {
    const double rate = static_cast<double>(100 + expadd / 100);
    return {rate * level * 2000 / 100, rate * 10 / 100, rate * 10 / 100};
}

// Buildings

/// Donated against needed, as a percent; a need of 0 counts as done.
inline double percentOf(Amount donated, Amount need) {
    if (need <= 0) return 100;
    return static_cast<double>(donated) * 100.0 / static_cast<double>(need);
}

} // namespace ember::works
