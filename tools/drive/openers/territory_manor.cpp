#include "contracts/throne_home.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/territory/commands.h"
#include "features/territory/manor/commands.h"

namespace drive {

using namespace ember;

namespace {

template <class T>
T readOf(Driver& driver, Params params = {}) {
    return T::read(driver.ask(std::string(T::name), std::move(params)));
}

} // namespace

void addManorOpeners(Openers& openers) {
    openers["ThroneState"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(readOf<territory::MyManor>(driver).state());
    };
    openers["ThroneUpgrade"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThroneUpgrade{readOf<territory::MyManor>(driver).home.manor});
    };
    openers["ThroneTechnology"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(readOf<MyScience>(driver).shown);
    };
    openers["ThronePrison"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThronePrison{readOf<territory::Prisoners>(driver).entries});
    };
    openers["ThroneLostMercenary"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::ThroneLostMercenary{readOf<territory::LostMercenaries>(driver).entries});
    };
    openers["ThroneRedemption"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThroneRedemption{readOf<territory::Ransoms>(driver).requests});
    };
    openers["ThroneWanted"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThroneWanted{readOf<territory::Bounties>(driver).bounties});
    };
}

} // namespace drive
