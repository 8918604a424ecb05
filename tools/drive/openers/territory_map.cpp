#include "contracts/territory.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"

namespace drive {

using namespace ember;

void addWorldMapOpeners(Openers& openers) {
    // On the player's home; a player without one looks at the middle of the world.
    openers["ThroneMap"] = [](Driver& driver) {
        const Reply home = driver.ask("getMyManor");
        const Value manor = home.ok() ? home[1] : *Value::parse(R"({"x": 100, "y": 96})");
        driver.kit().screens.switchTo(route::ThroneMap{driver.ask("getMoveLine"), manor});
    };
}

} // namespace drive
