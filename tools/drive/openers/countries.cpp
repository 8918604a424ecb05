#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/countries/get_rewards.h"

namespace drive {

using namespace ember;

void addCountryOpeners(Openers& openers) {
    // A hunt's reward, as a country war would show it.
    openers["GetRewards"] = [](Driver& driver) {
        route::GetRewards rewards{.text = {{.text = "讨伐匈奴"}},
                                  .gifts = {{.itemid = 1, .count = 20000}, {.itemid = 3, .count = 2}},
                                  .killed = "匈奴王",
                                  .kind = "cvcHun"};
        driver.kit().dialogs.showDialog(rewards);
    };
}

} // namespace drive
