/*
 * Reads a command's positional arguments out of its JSON list and assembles the table of handlers.
 * amount() and ids() both go through text(), so a number sent as a JSON number and one sent as a
 * string are read alike. allHandlers() passes one table by reference through the features in turn
 * and returns it filled.
 */
#include "sandbox/handlers.h"

#include <sstream>

#include "sandbox/features/features.h"

namespace sandbox {

std::string Arguments::text(std::size_t position) const {
    if (!list.is_array() || position >= list.size() || list[position].is_null()) return "";
    // Dumping a string would keep its JSON quotes, so strings are taken out as they are; a number
    // such as 7 becomes "7".
    return list[position].is_string() ? list[position].get<std::string>() : list[position].dump();
}

Amount Arguments::amount(std::size_t position) const {
    // Parsing stops at the first character that does not fit: "12.5" gives 12, and an empty or
    // wordy text gives 0.
    return std::strtoll(text(position).c_str(), nullptr, 10);
}

std::vector<Amount> Arguments::ids(std::size_t position) const {
    std::vector<Amount> found;
    std::istringstream joined(text(position));
    // "3,5" gives 3 and 5, and an empty text gives no ids at all, but an empty part between two
    // commas counts as 0.
    for (std::string id; std::getline(joined, id, ',');)
        found.push_back(std::strtoll(id.c_str(), nullptr, 10));
    return found;
}

Handlers allHandlers() {
    Handlers handlers;
    addCore(handlers);
    addLogin(handlers);
    addShell(handlers);
    addFurnace(handlers);
    addBag(handlers);
    addSuits(handlers);
    addUpgrades(handlers);
    addEquipment(handlers);
    addSkills(handlers);
    addFight(handlers);
    addPartners(handlers);
    addCampaign(handlers);
    addBosses(handlers);
    addAdvice(handlers);
    addProfile(handlers);
    addDarkTower(handlers);
    addSkyTower(handlers);
    addTrial(handlers);
    addPartnerWar(handlers);
    addGuild(handlers);
    addGuildTeams(handlers);
    addGuildCross(handlers);
    addGuildChampionship(handlers);
    addGuildWorks(handlers);
    addChat(handlers);
    addMail(handlers);
    addChatRecent(handlers);
    addFriends(handlers);
    addTerritory(handlers);
    addTerritoryActions(handlers);
    addTerritoryLaunches(handlers);
    addTerritoryHomes(handlers);
    addTerritoryMarches(handlers);
    addTerritoryWorld(handlers);
    addTerritoryWar(handlers);
    addTerritoryManor(handlers);
    addTerritoryPrisons(handlers);
    addTerritoryRoster(handlers);
    addCountries(handlers);
    addArena(handlers);
    addMining(handlers);
    addPlayerCard(handlers);
    addRankings(handlers);
    addWorldBoss(handlers);
    addTasks(handlers);
    addShop(handlers);
    addCharge(handlers);
    addBenefits(handlers);
    addFestival(handlers);
    addEvents(handlers);
    addLevelGifts(handlers);
    addTutorials(handlers);
    return handlers;
}

} // namespace sandbox
