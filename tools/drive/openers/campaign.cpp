/*
 * Registers the openers of the campaign's battle reports and boss dialogs. They have the server
 * fight a battle on the spot, so opening one plays a real round for the current player instead of
 * showing canned data. The three quick battle dialogs share one helper for this; the sweep dialog
 * needs no fight.
 */
#include "contracts/campaign.h"

#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/campaign/battle_offline.h"
#include "features/campaign/battle_offline_detail.h"
#include "features/campaign/battle_report.h"
#include "features/campaign/boss_fall.h"
#include "model/user.h"

namespace drive {

using namespace ember;

namespace {

// Fights on the player's current map and reads the "log" of the reply's second element. A refused
// fight throws with the server's message, so no dialog opens on an empty report.
OfflineReport quickBattleReport(Driver& driver) {
    const Reply fought = driver.ask("pvequick", {driver.game().user.mapid});
    if (!fought.ok()) throw Error("no quick battle: " + fought.message());
    return OfflineReport::from(fought[1]["log"]);
}

} // namespace

void addCampaignOpeners(Openers& openers) {
    openers["BattleReport"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::BattleReport{quickBattleReport(driver)});
    };
    openers["BattleOfflineDetail"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::BattleOfflineDetail{quickBattleReport(driver)});
    };
    openers["InfoDialogBattleOffline"] = [](Driver& driver) {
        showBattleOffline(driver.game(), true, quickBattleReport(driver), {}, "");
    };
    openers["BossFall"] = [](Driver& driver) {
        const Reply fought = driver.ask("pvb", {driver.game().user.umid});
        driver.kit().dialogs.showDialog(route::BossFall::from(fought[1]["log"]));
    };
    openers["SweepBoss"] = [](Driver& driver) {
        // The argument is at least 1: a player with 0 bosses killed gets 1, one with 7 gets 7.
        driver.kit().dialogs.showDialog(route::SweepBoss{std::max(1, driver.game().user.bossesKilled())});
    };
}

} // namespace drive
