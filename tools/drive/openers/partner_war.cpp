/*
 * Registers two openers that ask the server for their data first; one then switches to a whole
 * screen and the other shows a dialog.
 */
#include "contracts/partner_war.h"

#include "drive/driver.h"
#include "drive/openers/openers.h"

namespace drive {

using namespace ember;

void addPartnerWarOpeners(Openers& openers) {
    openers["Petvpet"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::Petvpet::from(driver.ask("getPetWars")));
    };
    openers["PetOrder"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::PetOrder{WarLineUp::from(need(driver.ask("LookMyPet"), 1)), true});
    };
}

} // namespace drive
