#pragma once

#include <array>
#include <string>

#include "core/text.h"
#include "engine/base/color.h"
#include "model/mercenaries.h"

/// The rules of the home's mercenaries and of its wish pool, apart from any screen.
namespace ember::territory::mercenary {

using ember::mercenary::fullHealth;

/// Instant heals and revives that the home gives for nothing, heals and revives together.
constexpr int freeInstantUses = 5;
constexpr Amount reviveDiamonds = 20, healDiamonds = 10;
/// Bosses that must have fallen before a mercenary may be dismissed.
constexpr int dismissalGate = 30;
constexpr Amount recruitPrice = 500;

/// By quality 1 to 6.
constexpr std::array<const char*, 6> qualityNames{"普通", "优秀", "精英", "史诗", "传说", "不朽"};
constexpr std::array<Amount, 6> dismissalFragments{100, 300, 700, 1700, 4100, 14100};

/// The badge of a quality, and the hero's.
std::string qualityBadge(int quality);
inline const std::string heroBadge = "res/ui/images2/img_273.png";
/// A mercenary's portrait by job, grey for one that is dead or being revived.
std::string portrait(int mainp, bool grey = false);

/// A unit at home, by the first test that holds.
enum class HomeState { Reviving, Healing, Dead, Normal, Injured };
HomeState homeStateOf(const ThronePartnerRecord& unit);

/// How a state shows: its label's colour, the picture over the portrait, and whether that is grey.
struct Look {
    Color label;
    /// Empty for none.
    std::string overlay;
    bool grey = false;
};
namespace look {
extern const Look dead, reviving, injured, healing, normal;
} // namespace look

/// Food for a timed revive, and for a timed heal at that health percent.
constexpr Amount reviveFood(int level) {
    return 500 * Amount{level};
}
constexpr Amount healFood(int level, int percent) {
    return 2 * Amount{level} * (100 - percent);
}

/// What an outgoing unit is doing, and whether it can be called back.
struct Outing {
    std::string info;
    bool recallable = false;
};
Outing outingOf(const Lang& tr, const ThronePartnerRecord& unit);

// The wish pool

/// Kinds 1 to 4, counted from 0 here: food, wood, iron and fragments.
constexpr int wishKinds = 4, fragmentWish = 3;
/// Free wishes of fragments each day.
constexpr Amount freeFragmentWishes = 3;
/// Diamonds for the next wish of a kind after `made` of them today; 0 is free.
Amount wishPrice(int kind, Amount made);
/// What the next wish of a kind brings at that level.
Amount wishAmount(int kind, Amount made, int level);

// The draw

/// The slot 1 to 6 on which a draw's result stops.
constexpr int stopSlot(int result) {
    return result > 5 ? 6 : result;
}
/// The highlight's steps: three whole circuits, then on to the stop slot.
constexpr int drawSteps(int stop) {
    return 18 + stop;
}
/// The slot, 1 to 6, that step `i` (from 1) lights.
constexpr int slotOfStep(int step) {
    return step % 6 == 0 ? 6 : step % 6;
}

} // namespace ember::territory::mercenary
