#pragma once

#include <optional>

#include "sandbox/realm.h"
#include "sandbox/wire.h"

namespace sandbox {

/// The territory war's world: 200 × 200 cells from 1, of which only those with something on them are kept.
namespace world {

constexpr int side = 200;

namespace type {
constexpr int food = 1, wood = 2, iron = 3, boss = 4, castle = 5, home = 6, statue = 7, treasure = 8,
              castlePart = 9, flag = 10, catapult = 11, gateway = 12, superFood = 13, superWood = 14,
              superIron = 15, resourceFlag = 16;
}

/// A cell with something on it. Names of owners and guilds are looked up when the cell is sent.
struct Cell {
    int x = 0, y = 0, type = 0, level = 0;
    Amount uid = 0, cid = 0;
    int bossid = 0;
    /// A boss's health left, in ten-thousandths.
    Amount temphp = 0;
    int fire = 0, rob = 0, protect = 0;
    Amount store = 0;
    /// A statue's castle order, and the guild that built it.
    int castle = 0;
    Amount buildcid = 0;
};

/// One of the 21 castles: its id (100 × level + index), the anchor of its 2 × 2 block, its territory
/// (cells origin + 1 to origin + 8 × blocks), its order in the castle list, and the guild holding it.
struct Castle {
    int id = 0, level = 0, x = 0, y = 0;
    int originX = 0, originY = 0, blocksX = 0, blocksY = 0;
    int order = 0;
    Amount cid = 0;
};

constexpr bool onMap(int x, int y) {
    return x >= 1 && x <= side && y >= 1 && y <= side;
}

/// Reads the data file among the resources once for a world: castles, gateways, statues, bosses,
/// treasures, and the fields and rival homes that its seeded rules scatter.
void seed(Realm& realm, const std::string& resourceFolder);

/// The cell's content; null for empty ground or a cell off the map.
const Cell* cellAt(Realm& realm, int x, int y);
/// Puts something on a cell (its x and y say where), or with type 0 empties it.
void setCell(Realm& realm, const Cell& cell);
void clearCell(Realm& realm, int x, int y);
/// The cells with something on them within `reach` of (x, y) in both directions.
std::vector<Cell> cellsAround(Realm& realm, int x, int y, int reach);
/// The free cell nearest to (x, y) that a new home may take: empty, off every castle and road.
std::optional<std::pair<int, int>> nearestFreeCell(Realm& realm, int x, int y);
/// The home of a player; null for none.
const Cell* homeOf(Realm& realm, Amount uid);

std::vector<Castle>& castles(Realm& realm);
/// The castle whose territory holds the cell; null for none.
const Castle* castleRuling(Realm& realm, int x, int y);

/// A computer player's squad that keeps guard at a building of its guild, as the data file posts it.
struct GuardPost {
    int x = 0, y = 0;
    std::string uname;
    /// The mercenaries beside its hero.
    int mercenaries = 0;
};
/// The computer players' guard posts of the data file.
const std::vector<GuardPost>& guardPosts(Realm& realm);

/// The cell as the client reads it, with the names of its player and guild and the territory it lies in.
Json toJson(Realm& realm, const Cell& cell);

} // namespace world
} // namespace sandbox
