/*
 * Registers openers for the dialogs of the player's home. Each asks the server anew and turns the
 * parsed reply into the route to show. The upgrade and technology openers also copy parts of the
 * manor's reply into state that the whole game shares, and do so before they show their dialog.
 */
#include "contracts/game_parts.h"
#include "contracts/throne_home.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/territory/commands.h"
#include "features/territory/manor/commands.h"
#include "features/territory/manor/technology.h"
#include "features/territory/map/map_state.h"
#include "model/user.h"

namespace drive {

using namespace ember;

namespace {

// The reply type carries the name of its own command, so request and parser cannot drift apart:
// `readOf<territory::MyManor>` asks for `MyManor::name` and reads the answer with `MyManor::read`.
template <class T>
T readOf(Driver& driver, Params params = {}) {
    return T::read(driver.ask(std::string(T::name), std::move(params)));
}

} // namespace

void addManorOpeners(Openers& openers) {
    openers["ThroneState"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(territory::stateOf(readOf<territory::MyManor>(driver)));
    };
    openers["ThroneUpgrade"] = [](Driver& driver) {
        const ManorInfo manor = readOf<territory::MyManor>(driver).home.manor;
        // Stored before the dialog is shown, so that the shared stores agree with the manor that
        // the route carries.
        driver.game().user.throneRes = territory::storesOf(manor);
        driver.kit().dialogs.showDialog(route::ThroneUpgrade{manor});
    };
    // Over the world map, whose copy of the home's level it reads.
    openers["ThroneTechnology"] = [](Driver& driver) {
        const ManorInfo manor = readOf<territory::MyManor>(driver).home.manor;
        driver.game().services.get<territory::MapState>().manorLv = manor.mlv;
        driver.game().user.throneRes = territory::storesOf(manor);
        // A second request, sent once level and stores are in place. Its parsed reply already
        // holds the finished route.
        driver.kit().dialogs.showDialog(readOf<MyScience>(driver).shown);
    };
    // The detail of the first technology, or of the home when the reply lists none.
    openers["ThroneTechnologyTip"] = [](Driver& driver) {
        const ManorInfo manor = readOf<territory::MyManor>(driver).home.manor;
        driver.game().services.get<territory::MapState>().manorLv = manor.mlv;
        driver.game().user.throneRes = territory::storesOf(manor);
        const route::ThroneTechnology shown = readOf<MyScience>(driver).shown;
        auto entry = std::make_shared<territory::TechEntry>(
            territory::TechEntry{.isManor = true, .tsleft = shown.manorLeft});
        // A new entry, not an edit of the first: `isManor` returns to its default, and `tsleft` is
        // the science's own time, not the manor's.
        if (!shown.sciences.empty())
            entry = std::make_shared<territory::TechEntry>(territory::TechEntry{
                .sid = shown.sciences.front().sid, .tsleft = shown.sciences.front().tsleft});
        driver.kit().dialogs.showDialog(route::ThroneTechnologyTip{entry});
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
