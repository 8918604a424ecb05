#include "contracts/territory.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/territory/commands.h"

namespace drive {

using namespace ember;

void addWorldMapOpeners(Openers& openers) {
    // On the player's home; a player without one looks at the middle of the world.
    openers["ThroneMap"] = [](Driver& driver) {
        const HomeState home = territory::MyManor::read(driver.ask("getMyManor")).home;
        const ManorInfo manor = home.isBuilt() ? home.manor : ManorInfo{.x = 100, .y = 96};
        const Reply own = driver.ask("getMoveLine");
        driver.kit().screens.switchTo(route::ThroneMap{
            own.ok() ? territory::OwnMarches::read(own).marches : std::vector<OwnMarch>{}, manor});
    };
}

} // namespace drive
