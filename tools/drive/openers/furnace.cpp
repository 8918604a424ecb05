/*
 * Registers the openers of the furnace's screen and dialogs. The brief detail depends on the
 * screen: it switches there first and takes the piece to show from the screen's own offers.
 */
#include "contracts/furnace.h"

#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/furnace/furnace_screen.h"

namespace drive {

using namespace ember;

void addFurnaceOpeners(Openers& openers) {
    openers["EquipRonglianDazao"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::EquipRonglian{.openForging = true});
        // Lets the client run for a moment after the switch before the opener returns.
        driver.wait(0.1);
    };
    openers["EquipRonglianRequestList"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::EquipRonglianRequestList{.ownMaterial = 62});
    };
    openers["EquipRonglianBriefDetail"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::EquipRonglian{});
        driver.wait(0.1);
        // The offers belong to the furnace screen, so this has to come after the switch and the
        // wait.
        const Equip offer = driver.kit().screens.get<FurnaceScreen>().offers().ordinary;
        if (!offer) throw Error("the furnace has no offers");
        driver.kit().dialogs.showDialog(route::EquipRonglianBriefDetail{offer});
    };
}

} // namespace drive
