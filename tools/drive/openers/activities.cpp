#include "contracts/activities.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "model/commands.h"

namespace drive {

using namespace ember;

void addActivityOpeners(Openers& openers) {
    openers["TaskGrow"] = [](Driver& driver) {
        const Reply gifts = driver.ask("getGiftInfoNew");
        if (gifts.ok()) driver.kit().dialogs.showDialog(route::TaskGrow{GiftList::from(gifts)});
    };
    openers["shopUI"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::ShopUI{ShopStock::from(driver.ask("getShopZK"))});
    };
    openers["PartnerGetPet"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::PartnerGetPet{MedalHunt::read(driver.ask("getpetHtime")).secondsLeft});
    };
}

} // namespace drive
