/*
 * Builds the army from three values of a reply, the bonus unscaled.
 */
#include "model/march_units.h"

namespace ember {

IdleArmy IdleArmy::from(const Value& mercenaries, const Value& hero, const Value& bonus) {
    return {readMercenaries(mercenaries), ThronePartnerRecord::from(hero), bonus.number()};
}

} // namespace ember
