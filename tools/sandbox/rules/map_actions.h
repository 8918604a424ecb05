#pragma once

#include "sandbox/rules/homes.h"
#include "sandbox/rules/marches.h"

/// What players do at the cells of the world map beside marching: scouting, gateways, statues and moving the
/// home.
namespace sandbox {

/// The worship at each statue, by its cell "x,y".
struct Worships {
    static constexpr const char* key = "throne-worships";
    std::map<std::string, std::vector<Json>> logs;
};
SANDBOX_FIELDS(Worships, logs)

constexpr Amount homeMoveDiamonds = 500, gatewayDiamonds = 500;
constexpr int relocationToken = 77;
constexpr double freeMoveWait = 172800;
/// The attack bonus that worshipping the leader's statue gives, in percent.
constexpr int worshipBonus = 5;
/// What a worship at a statue gives.
constexpr Amount prayerExperience = 500;

/// Food that the next scout costs, by the scouts made so far.
Amount scoutPrice(int scouts);

/// The guild of the player, 0 for none, and the player's post in it.
Amount clubOf(Realm& realm, const Player& player);
int postOf(Realm& realm, const Player& player);

/// The fights at a cell that can still be watched, oldest first.
Json fightsAt(Realm& realm, Cell cell);
/// The armies of any player that stand at a cell.
Json guardsAt(Realm& realm, Cell cell);

/// Moves the player's home to a free cell; a free move must lie in the guild's territory.
void moveHome(Realm& realm, Player& player, Cell to, bool free);
/// Places the guild's statue of that order at a free cell, or moves one from `from`.
void placeStatue(Realm& realm, Player& player, Cell at, int order, std::optional<Cell> from);
/// The cell from which a march to the target starts: the nearest gateway of the guild that is nearer than the
/// home, else {0, 0}.
Cell marchStart(Realm& realm, Player& player, double x, double y);

} // namespace sandbox
