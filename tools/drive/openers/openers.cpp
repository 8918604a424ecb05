/*
 * Collects the openers of the separate features into one map, from which the driver looks them up
 * by name. A new feature's function has to be called here as well as declared in the header, or
 * its names never reach the map.
 */
#include "drive/openers/openers.h"

namespace drive {

Openers allOpeners() {
    // The map holds one opener for a name: assigning to a name that is already present replaces
    // the earlier opener without notice.
    Openers openers;
    addKitOpeners(openers);
    addTrialOpeners(openers);
    addCampaignOpeners(openers);
    addFurnaceOpeners(openers);
    addPartnerOpeners(openers);
    addHomeDialogOpeners(openers);
    addBagOpeners(openers);
    addSkillOpeners(openers);
    addSuitOpeners(openers);
    addUpgradeOpeners(openers);
    addEquipmentOpeners(openers);
    addLoginOpeners(openers);
    addPartnerWarOpeners(openers);
    addFightOpeners(openers);
    addMailOpeners(openers);
    addChatOpeners(openers);
    addFriendOpeners(openers);
    addTerritoryHomeOpeners(openers);
    addManorOpeners(openers);
    addTerritoryRosterOpeners(openers);
    addWorldMapOpeners(openers);
    addArenaOpeners(openers);
    addMiningOpeners(openers);
    addCountryOpeners(openers);
    addGuildWarOpeners(openers);
    addWorldMapOpeners(openers);
    addTowerOpeners(openers);
    addRankingOpeners(openers);
    addTerritoryWarOpeners(openers);
    addGuildHomeOpeners(openers);
    addActivityOpeners(openers);
    addWorldObjectOpeners(openers);
    addGuildWorksOpeners(openers);
    addHelpOpeners(openers);
    // Returned by value, so a caller owns its map and can change it without affecting another's.
    return openers;
}

} // namespace drive
