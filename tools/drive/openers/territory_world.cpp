#include "contracts/throne_world.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/territory/commands.h"
#include "features/territory/menus/commands.h"

namespace drive {

using namespace ember;

void addWorldObjectOpeners(Openers& openers) {
    // A collect at a field of the first level three cells east of the home, with the sandbox's idle units.
    openers["ThroneMarch"] = [](Driver& driver) {
        const HomeState home = territory::MyManor::read(driver.ask("getMyManor")).home;
        const int x = home.isBuilt() ? home.manor.x + 3 : 100, y = home.isBuilt() ? home.manor.y : 96;
        const Reply idle = driver.ask("getIdlePratner");
        driver.kit().dialogs.showDialog(route::ThroneMarch{
            .targetX = static_cast<double>(x),
            .targetY = static_cast<double>(y),
            .idle = territory::IdleUnits::read(idle).army,
            .kind = "collect",
            .cell = {.x = x, .y = y, .type = world::cell::food, .level = 1},
        });
    };
}

} // namespace drive
