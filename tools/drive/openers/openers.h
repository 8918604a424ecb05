/*
 * Declares the table that leads from a route's name to the code that opens it, and the functions
 * that fill it feature by feature. allOpeners passes one map through these functions and returns
 * it; an entry is then called with the driver, which gives it the game, the kit and the server's
 * replies.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

namespace drive {

// A forward declaration is enough, as the table only names a reference to the driver; files that
// define openers include the driver's header themselves.
class Driver;

/// How the driver opens the routes that need arguments, by name. The others open with their defaults.
using Openers = std::map<std::string, std::function<void(Driver&)>>;

// Builds a new map at each call. Names are case-sensitive, so "bagUI" is not found as "BagUI".
Openers allOpeners();

// These functions add to the map that they are given, so they can share it; the openers run later,
// when called by name.
void addKitOpeners(Openers& openers);
void addTrialOpeners(Openers& openers);
void addCampaignOpeners(Openers& openers);
void addFurnaceOpeners(Openers& openers);
void addPartnerOpeners(Openers& openers);
void addHomeDialogOpeners(Openers& openers);
void addBagOpeners(Openers& openers);
void addSkillOpeners(Openers& openers);
void addSuitOpeners(Openers& openers);
void addUpgradeOpeners(Openers& openers);
void addEquipmentOpeners(Openers& openers);
void addLoginOpeners(Openers& openers);
void addPartnerWarOpeners(Openers& openers);
void addFightOpeners(Openers& openers);
void addMailOpeners(Openers& openers);
void addChatOpeners(Openers& openers);
void addFriendOpeners(Openers& openers);
void addTerritoryHomeOpeners(Openers& openers);
void addManorOpeners(Openers& openers);
void addTerritoryRosterOpeners(Openers& openers);
void addWorldMapOpeners(Openers& openers);
void addArenaOpeners(Openers& openers);
void addMiningOpeners(Openers& openers);
void addCountryOpeners(Openers& openers);
void addGuildWarOpeners(Openers& openers);
void addWorldMapOpeners(Openers& openers);
void addTowerOpeners(Openers& openers);
void addRankingOpeners(Openers& openers);
void addTerritoryWarOpeners(Openers& openers);
void addGuildHomeOpeners(Openers& openers);
void addActivityOpeners(Openers& openers);
void addWorldObjectOpeners(Openers& openers);
void addGuildWorksOpeners(Openers& openers);
void addHelpOpeners(Openers& openers);

} // namespace drive
