#pragma once

#include "sandbox/realm.h"
#include "sandbox/rules/marches.h"
#include "sandbox/rules/world_map.h"
#include "sandbox/wire.h"

/// What the war log's reports read: garrisons and their squads, scout reports, the guilds' catapults and
/// their kills, and sample entries of every kind of the log.
namespace sandbox {

/// The guilds' catapults by guild and level 1 to 5, and the kills of each placed one by its cell "x,y".
struct Catapults {
    static constexpr const char* key = "throne-catapults";
    std::map<std::string, std::array<Amount, 5>> stock;
    std::map<std::string, std::vector<Json>> kills;
};
SANDBOX_FIELDS(Catapults, stock, kills)

/// Seconds by which a castle's owner-change countdown falls each second.
constexpr int castleStep = 1;

/// Seconds until a placed catapult's next attack: they attack on the beat of their level's interval.
Amount catapultSecondsLeft(Realm& realm, const world::Cell& base);

/// Game defenders hold a castle that no guild does; their squad has this id.
constexpr Amount npcSquad = -1;

/// The squads guarding a cell: {uinfo, npc, count, order, finishts}; the order is the march's id.
Json garrisonSquads(Realm& realm, const world::Cell& object);
/// [2] of "lookTeammate": the squad's leader and its units.
Json squadOf(Realm& realm, Amount order);

/// What a scout sees at a home or a field: the fields of a "Scout" entry of the log.
Json scoutReport(Realm& realm, const world::Cell& target);

/// The guild's stock as "getMyClubCar" sends it, car1 to car5.
Json catapultStock(Realm& realm, Amount cid);
/// Takes one catapult of that level out of the guild's stock and sets it on the base.
void placeCatapult(Realm& realm, Amount cid, Cell at, int level);
Json catapultKills(Realm& realm, Cell at);

/// Entries of all 28 kinds, around the cell given, and the twelve treasure events (`eventid` 1 to 12).
std::vector<Json> sampleLog(const Player& player, Cell around);
std::vector<Json> treasureSamples(const Player& player, Cell around);
/// Fills a new account's log with the samples, the newest first, marked as read.
void writeSampleLog(Realm& realm, Player& player);
/// The samples, and for the player's guild a stock of catapults and kills of its placed ones.
void seedWarSamples(Realm& realm, Player& player);

/// The player's entry of the log with that id; null for none.
Json* logEntry(Player& player, Amount logid);

} // namespace sandbox
