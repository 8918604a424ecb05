/*
 * Registers the openers of the equipment dialogs. They take their pieces from the game's own item
 * store and configuration tables, so none of them asks the server, and what they need must have
 * been loaded before.
 */
#include "contracts/equipment.h"

#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "drive/openers/pieces.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"

namespace drive {

using namespace ember;

void addEquipmentOpeners(Openers& openers) {
    openers["EquipDetail"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::EquipDetail{heroWeapon(driver.game().items)});
    };
    openers["EquipBriefDetail"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::EquipBriefDetail{EquipKind::from(driver.game().tables.cfgEquipSuit.at(0))});
    };
    // Throws when the mount is absent, since this opener does not fetch it.
    openers["PetUpgrade"] = [](Driver& driver) {
        // Every button to it checks the same.
        if (!driver.game().user.userHorse) throw Error("the mount has not been fetched");
        driver.kit().dialogs.showDialog(route::PetUpgrade{});
    };
    openers["NewEquipWarm"] = [](Driver& driver) {
        // The list has a single entry, which pairs the hero with the weapon slot.
        driver.kit().dialogs.showDialog(route::NewEquipWarm{{{hero, etype::weapon}}});
    };
}

} // namespace drive
