#include "contracts/partner_war.h"

#include "drive/driver.h"
#include "drive/openers/openers.h"

namespace drive {

using namespace ember;

void addPartnerWarOpeners(Openers& openers) {
    openers["Petvpet"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::Petvpet{driver.ask("getPetWars")});
    };
    openers["PetOrder"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::PetOrder{driver.ask("LookMyPet"), true});
    };
}

} // namespace drive
