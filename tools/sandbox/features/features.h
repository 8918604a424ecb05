#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

struct Handlers;
struct Player;
struct Realm;
struct Call;

void addCore(Handlers& handlers);
void addLogin(Handlers& handlers);
void addShell(Handlers& handlers);
void addFight(Handlers& handlers);
void addPartnerWar(Handlers& handlers);
void addCampaign(Handlers& handlers);
void addBosses(Handlers& handlers);
void addFurnace(Handlers& handlers);
void addBag(Handlers& handlers);
void addSuits(Handlers& handlers);
void addUpgrades(Handlers& handlers);
void addEquipment(Handlers& handlers);
void addSkills(Handlers& handlers);
void addPartners(Handlers& handlers);
void addAdvice(Handlers& handlers);
void addProfile(Handlers& handlers);
void addDarkTower(Handlers& handlers);
void addSkyTower(Handlers& handlers);
void addTrial(Handlers& handlers);
void addGuild(Handlers& handlers);
void addGuildTeams(Handlers& handlers);
void addGuildCross(Handlers& handlers);
void addGuildChampionship(Handlers& handlers);
void addGuildWorks(Handlers& handlers);
void addChat(Handlers& handlers);
void addMail(Handlers& handlers);
void addChatRecent(Handlers& handlers);
void addFriends(Handlers& handlers);
void addTerritory(Handlers& handlers);
void addTerritoryActions(Handlers& handlers);
void addTerritoryLaunches(Handlers& handlers);
void addTerritoryHomes(Handlers& handlers);
void addTerritoryMarches(Handlers& handlers);
void addTerritoryWorld(Handlers& handlers);
void addTerritoryWar(Handlers& handlers);
void addTerritoryManor(Handlers& handlers);
void addTerritoryPrisons(Handlers& handlers);
void addTerritoryRoster(Handlers& handlers);
void addCountries(Handlers& handlers);
void addArena(Handlers& handlers);
void addMining(Handlers& handlers);
void addPlayerCard(Handlers& handlers);
void addRankings(Handlers& handlers);
void addWorldBoss(Handlers& handlers);
void addTasks(Handlers& handlers);
void addShop(Handlers& handlers);
void addCharge(Handlers& handlers);
void addBenefits(Handlers& handlers);
void addFestival(Handlers& handlers);
void addEvents(Handlers& handlers);
void addLevelGifts(Handlers& handlers);
void addTutorials(Handlers& handlers);
void addExchange(Handlers& handlers);
void addRankingActivities(Handlers& handlers);

/// A purchase in the equipment shop counts for the growth tasks.
void countShopPurchase(Realm& realm, Player& player);

void addHub(Handlers& handlers);
void addGifts(Handlers& handlers);
/// The list of tasks and gifts: the gifts that the player may still claim, placed before the main task, and
/// the banners of the activity centre, placed after it.
void appendGifts(Call& call, nlohmann::json& entries);
void appendBanners(Call& call, nlohmann::json& entries);
/// The rewards of a gift of the list, or none when the gid is no such gift.
std::optional<nlohmann::json> claimGift(Call& call, int gid);

} // namespace sandbox
