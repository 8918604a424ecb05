#pragma once

#include <vector>

#include "model/mercenaries.h"

namespace ember {

/// The reply to "getIdlePratner": who may march.
struct IdleArmy {
    std::vector<ThronePartnerRecord> mercenaries;
    ThronePartnerRecord hero;
    /// How much faster the marches go, in ten-thousandths: 10000 is twice as fast.
    double speedBonus = 0;

    /// The hero may march only alive and at home.
    bool heroMayMarch() const { return hero.isalive == 1 && hero.ismove == 0; }
    /// From the list that follows the result.
    static IdleArmy from(const Value& mercenaries, const Value& hero, const Value& bonus);
};

} // namespace ember
