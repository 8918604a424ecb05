#include "contracts/challenges.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/towers/dark_tower.h"

namespace drive {

using namespace ember;

void addTowerOpeners(Openers& openers) {
    openers["DarkTower"] = [](Driver& driver) {
        const Reply tower = driver.ask("getDarkTowerInfo");
        driver.kit().screens.switchTo(route::DarkTower{DarkTowerInfo::read(tower).tower});
    };
    // The Dark Tower's dialogs act on its screen, so it opens first.
    // The answer is awaited first: the game may be left, and the screen with it, while it comes.
    openers["DarkRevenge"] = [](Driver& driver) {
        const Reply list = driver.ask("getAvengeInfo");
        auto& tower = driver.kit().screens.get<DarkTowerScreen>();
        driver.kit().dialogs.showDialog(
            route::DarkRevenge{towers::AvengeList::read(list).robbers, tower.handle()});
    };
    openers["DialogBuy"] = [](Driver& driver) {
        auto& tower = driver.kit().screens.get<DarkTowerScreen>();
        driver.kit().dialogs.showDialog(
            route::DialogBuy{towers::coinPurchase(0), "DarkTower", tower.handle()});
    };
    openers["SkyTower"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::SkyTower{TowerOpening::read(driver.ask("getSysPvtOpen")),
                                                      TowerProgress::read(driver.ask("getMyPvtInfo")).info});
    };
}

} // namespace drive
