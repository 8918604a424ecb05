/*
 * Registers the openers of the numbered activities, the shop and a few dialogs filled from server
 * replies. The numbered ones go through the activities service, which sends the query; the others
 * ask through the driver, parse the reply into the route's argument and show the route themselves.
 */
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "core/text.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "model/commands.h"

namespace drive {

using namespace ember;

void addActivityOpeners(Openers& openers) {
    // "Activity1" to "Activity17", each with the reply to its own query; the store's benefits ask with the
    // platform's flag.
    for (int number = 1; number <= 17; ++number) {
        // The number is captured by value, as the opener is called long after the loop has ended.
        // The keys carry no padding: 8 gives "Activity8".
        openers["Activity" + toText(number)] = [number](Driver& driver) {
            Params params;
            // The flag is sent for number 8 alone; the other numbers go with an empty parameter
            // list.
            if (number == 8) params.emplace_back(0);
            driver.game().services.get<ActivitiesService>().openActivity(driver.game().lifetime, number,
                                                                         {.params = std::move(params)});
        };
    }
    openers["TaskGrow"] = [](Driver& driver) {
        const Reply gifts = driver.ask("getGiftInfoNew");
        // A reply that is not ok opens nothing, and the opener still returns normally.
        if (gifts.ok()) driver.kit().dialogs.showDialog(route::TaskGrow{GiftList::from(gifts)});
    };
    openers["shopUI"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::ShopUI{ShopStock::from(driver.ask("getShopZK"))});
    };
    openers["VipMonthcard"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::VipMonthcard{MonthCards::read(driver.ask("getMcardInfo")).daysLeft});
    };
    openers["Gift"] = [](Driver& driver) {
        const Reply gifts = driver.ask("getGiftInfoNew");
        if (gifts.ok()) driver.kit().dialogs.showDialog(route::Gift{GiftList::from(gifts)});
    };
    openers["PartnerGetPet"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::PartnerGetPet{MedalHunt::read(driver.ask("getpetHtime")).secondsLeft});
    };
}

} // namespace drive
