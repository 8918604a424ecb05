#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/fight/test_case.h"

namespace drive {

void addFightOpeners(Openers& openers) {
    // The shared fight screen has no route: it shows when there is a fight.
    openers["GlobalFighting"] = [](Driver& driver) { ember::testcase::playCannedFight(driver.game()); };
}

} // namespace drive
