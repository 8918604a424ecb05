/*
 * Registers the thirteen dialogs of the war log, its reports, the garrisons and the catapults with
 * the game in one call.
 */
#include "features/territory/war/install.h"

#include "contracts/game.h"
#include "features/territory/war/battle_log.h"
#include "features/territory/war/boss_treasure.h"
#include "features/territory/war/catapults.h"
#include "features/territory/war/garrisons.h"
#include "features/territory/war/report.h"
#include "features/territory/war/reports.h"

namespace ember::territory {

void installWar(Game& game) {
    game.addDialog<ThroneBattleLog>();
    game.addDialog<ThroneDefenseReport>();
    game.addDialog<ThroneReport>();
    game.addDialog<ThroneReportDetail>();
    game.addDialog<ThroneKillLog>();
    game.addDialog<ThroneReportBoss>();
    game.addDialog<ThroneTreasureReport>();
    game.addDialog<ThroneCheckClub>();
    game.addDialog<ThroneScoutBuild>();
    // ThroneCheckClub, ThroneScoutBuild and ThroneReport all open this dialog through its route,
    // so it has to be registered along with them.
    game.addDialog<ThroneCheckTeam>();
    game.addDialog<ThroneClubPrivilege>();
    game.addDialog<ThroneMangonelLv>();
    game.addDialog<ThroneSetMangonel>();
}

} // namespace ember::territory
