#include "contracts/furnace.h"

#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "drive/openers/pieces.h"

namespace drive {

using namespace ember;

void addFurnaceOpeners(Openers& openers) {
    openers["EquipRonglianDazao"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::EquipRonglian{.openForging = true});
        driver.wait(0.1);
    };
    openers["EquipRonglianRequestList"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::EquipRonglianRequestList{.ownMaterial = 62});
    };
    openers["EquipRonglianBriefDetail"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::EquipRonglianBriefDetail{heroWeapon(driver.game().items)});
    };
}

} // namespace drive
