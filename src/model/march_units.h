#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/value.h"

namespace ember {

/// A unit that may march: a mercenary, as "getIdlePratner" lists the idle ones, or the hero.
struct MarchUnit {
    Amount partnerid = 0;
    int mainp = 0;
    std::string name;
    Amount zhanli = 0;
    /// Absent for the hero.
    std::optional<Amount> loyalty;
    /// 1 to 6.
    int quality = 0;
    /// Health in ten-thousandths: 10000 is whole.
    Amount temphp = 0;
    /// Being healed, which a march breaks off.
    int heal = 0;
    /// Collecting faster, in percent.
    double collectspeed = 0;
    /// The hero's: alive, and at home (0) or out.
    int isalive = 0, ismove = 0;

    static MarchUnit from(const Value& record);
};

/// The reply to "getIdlePratner".
struct IdleArmy {
    std::vector<MarchUnit> mercenaries;
    MarchUnit hero;
    /// How much faster the marches go, in ten-thousandths: 10000 is twice as fast.
    double speedBonus = 0;

    /// The hero may march only alive and at home.
    bool heroMayMarch() const { return hero.isalive == 1 && hero.ismove == 0; }
    /// From the list that follows the result.
    static IdleArmy from(const Value& mercenaries, const Value& hero, const Value& bonus);
};

} // namespace ember
