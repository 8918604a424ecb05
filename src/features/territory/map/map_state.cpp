/*
 * Keeps the home whole in manor and spreads its fields over separate copies, so a dialog that
 * updates a copy leaves manor as it was.
 */
#include "features/territory/map/map_state.h"

namespace ember::territory {

void MapState::takeManor(const ManorInfo& home) {
    manor = home;
    manorLv = home.mlv;
    scout = home.scout;
    myBossLv = home.bossid;
    powerBuyTime = home.powerleft;
    oldPower = home.power;
    powerBuy = home.buypower;
    protect = home.protect;
    freeheal = home.freeheal;
    freemoveleft = home.freemoveleft;
    pray = home.pray;
    oldSculpturePos = {};
}

} // namespace ember::territory
