#include "contracts/territory.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"

namespace drive {

using namespace ember;

void addTerritoryHomeOpeners(Openers& openers) {
    // With the player's home as the sandbox has it: none, being built, or standing.
    openers["ThroneMy"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::ThroneMy{driver.ask("getMyManor")});
    };
}

} // namespace drive
