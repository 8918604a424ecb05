#include "contracts/guild.h"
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
    // The countries as they stand, for a player in none; one who has a country sees them all founded, as
    // the server says nothing more to such a player.
    openers["CvcUI"] = [](Driver& driver) {
        const MyCountry mine = MyCountry::read(driver.ask("getMyCountry"));
        constexpr std::size_t countries = 8;
        driver.kit().screens.switchTo(
            route::CvcUI{mine.country ? std::vector<Amount>(countries, 1) : mine.countries});
    };
    // The player's country; one is founded first for a player in none.
    openers["CvcMember"] = [](Driver& driver) {
        MyCountry mine = MyCountry::read(driver.ask("getMyCountry"));
        for (std::size_t at = 0; !mine.country && at < mine.countries.size(); ++at) {
            if (mine.countries[at] == 0) driver.ask("creatCountry", {static_cast<Amount>(1001 + at)});
            mine = MyCountry::read(driver.ask("getMyCountry"));
        }
        if (!mine.country) throw Error("no country to found");
        driver.kit().screens.switchTo(route::CvcMember{*mine.country});
    };
}

} // namespace drive
