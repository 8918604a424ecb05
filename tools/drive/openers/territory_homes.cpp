#include "contracts/territory.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/territory/commands.h"

namespace drive {

using namespace ember;

void addTerritoryHomeOpeners(Openers& openers) {
    // With the player's home as the sandbox has it. A home that stands would only lead on to the world map,
    // so the site then shows as one where nothing is built yet.
    openers["ThroneMy"] = [](Driver& driver) {
        HomeState home = territory::MyManor::read(driver.ask("getMyManor")).home;
        if (home.isBuilt()) home = {};
        driver.kit().screens.switchTo(route::ThroneMy{home});
    };
}

} // namespace drive
