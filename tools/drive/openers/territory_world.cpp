/*
 * Registers openers for dialogs about things on the world map. The march, boss and coordinate
 * openers ask for the player's home first and take their place from it. The castle award and the
 * world's activities each read a single reply, and the last two openers show fixed sample rows
 * without asking anything.
 */
#include "contracts/throne_world.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/territory/commands.h"
#include "features/territory/menus/commands.h"
#include "features/territory/objects/commands.h"
#include "model/commands.h"

namespace drive {

using namespace ember;

void addWorldObjectOpeners(Openers& openers) {
    // A collect at a field of the first level three cells east of the home, with the sandbox's idle units.
    openers["ThroneMarch"] = [](Driver& driver) {
        const HomeState home = territory::MyManor::read(driver.ask("getMyManor")).home;
        // A home at (40, 50) gives the target (43, 50); without a built home it is (100, 96). Both
        // coordinates test the same condition, so they never mix the two cases.
        const int x = home.isBuilt() ? home.manor.x + 3 : 100, y = home.isBuilt() ? home.manor.y : 96;
        const Reply idle = driver.ask("getIdlePratner");
        // The place goes in twice, as doubles for the target and as whole numbers in the cell.
        // Both come from the same `x` and `y` and must agree.
        driver.kit().dialogs.showDialog(route::ThroneMarch{
            .targetX = static_cast<double>(x),
            .targetY = static_cast<double>(y),
            .idle = territory::IdleUnits::read(idle).army,
            .kind = "collect",
            .cell = {.x = x, .y = y, .type = world::cell::food, .level = 1},
        });
    };
    openers["ThroneBoss"] = [](Driver& driver) {
        const HomeState home = territory::MyManor::read(driver.ask("getMyManor")).home;
        // A home at (40, 50) puts the boss at (42, 50). The cell is made up here and not looked
        // up, so no boss has to stand there.
        driver.kit().dialogs.showDialog(route::ThroneBoss{
            {.x = home.manor.x + 2, .y = home.manor.y, .type = world::cell::boss, .level = 3, .bossid = 3},
            true});
    };
    openers["ThroneCastleAward"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::ThroneCastleAward{ServerLevel::read(driver.ask("getAverLv")).level});
    };
    openers["ThroneCoordinate"] = [](Driver& driver) {
        const HomeState home = territory::MyManor::read(driver.ask("getMyManor")).home;
        driver.kit().dialogs.showDialog(route::ThroneCoordinate{home.manor.x, home.manor.y});
    };
    openers["ThroneWorldActivity"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(territory::WorldActivities::read(driver.ask("getWorldActive")).shown);
    };
    // Two players at a super point of wood, and a statue's worshippers.
    openers["ThroneResState"] = [](Driver& driver) {
        // In both rows `count` is five times `collectts`: 2520 * 5 = 12600 and 660 * 5 = 3300.
        driver.kit().dialogs.showDialog(route::ThroneResState{{
            {.ujob = 1, .sex = 1, .uname = "铁壁守卫", .count = 12600, .collectts = 2520, .type = 14},
            {.ujob = 3, .sex = 2, .uname = "月下采薇", .count = 3300, .collectts = 660, .type = 14},
        }});
    };
    openers["ThroneWorship"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThroneWorship{
            {{"12-29 09:41", "铁壁守卫"}, {"12-29 10:02", "月下采薇"}, {"12-29 11:15", "星河远航"}}, 3, 5});
    };
}

} // namespace drive
