#include "contracts/challenges.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"

namespace drive {

using namespace ember;

void addTowerOpeners(Openers& openers) {
    openers["DarkTower"] = [](Driver& driver) {
        const Reply tower = driver.ask("getDarkTowerInfo");
        driver.kit().screens.switchTo(route::DarkTower{DarkTowerInfo::read(tower).tower});
    };
    openers["SkyTower"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::SkyTower{TowerOpening::read(driver.ask("getSysPvtOpen")),
                                                      TowerProgress::read(driver.ask("getMyPvtInfo")).info});
    };
}

} // namespace drive
