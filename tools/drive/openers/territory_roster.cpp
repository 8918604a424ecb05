/*
 * Registers openers for two territory dialogs, one put together from two replies and one from a
 * single reply.
 */
#include "contracts/throne_home.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/territory/mercenaries/commands.h"

namespace drive {

using namespace ember;

void addTerritoryRosterOpeners(Openers& openers) {
    // With the units and the recruits that the sandbox keeps.
    openers["ThroneDefense"] = [](Driver& driver) {
        const auto mine = territory::MyMercenaries::read(driver.ask("getMyPartnerInfo"));
        // The route needs both replies: the first gives the hired units and the hero, this one the
        // idle units and whether the free recruit is taken.
        const auto idle = territory::IdleMercenaries::read(driver.ask("getNotUsePartner"));
        driver.kit().dialogs.showDialog(
            route::ThroneDefense{mine.hired, mine.hero, idle.idle, idle.freeRecruitTaken});
    };
    openers["ThroneVow"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::ThroneVow{Wishes::read(driver.ask("getWishInfo")).counts});
    };
}

} // namespace drive
