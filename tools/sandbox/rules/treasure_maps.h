#pragma once

#include "sandbox/rules/marches.h"

/// The treasure maps of the treasure-map activity: each hides a treasure at a cell of the world, found once
/// both of its coordinates are known and dug by a march of one unit. The clue to each coordinate is carried
/// by a stag, a boss of the world map near the place that the map names, which a won boss march reveals.
namespace sandbox {

/// The march that digs, as the client names it.
inline const std::string digAction = "baozang";

struct TreasureMap {
    int bid = 0;
    /// 1 once dug.
    int isover = 0;
    /// Where the treasure lies, and which of its coordinates the player has learnt.
    Cell spot;
    bool knowsX = false, knowsY = false;
    /// Where the clue to each coordinate is found, and the stag's cell that carries it.
    Cell clueX, clueY;
    Cell stagX, stagY;
};
SANDBOX_FIELDS(TreasureMap, bid, isover, spot, knowsX, knowsY, clueX, clueY, stagX, stagY)

struct TreasureMaps {
    static constexpr const char* key = "treasureMaps";
    bool seeded = false;
    std::vector<TreasureMap> maps;
};
SANDBOX_FIELDS(TreasureMaps, seeded, maps)

/// The player's maps, which every player is given around the home: one dug, one without a clue yet, one with
/// its X and one with both coordinates.
std::vector<TreasureMap>& treasureMapsOf(Realm& realm, Player& player);
/// The list of "Act4Info".
Json treasureMapList(Realm& realm, Player& player);
/// The treasure of a map whose coordinates are known: its cell is put on the world for the player to dig.
Cell revealTreasure(Realm& realm, Player& player, int bid);
/// Whether the boss at that cell is a stag that carries a clue of the player's maps.
bool isTreasureBoss(Realm& realm, Player& player, Cell at);
/// A boss march has won at the cell: a stag there gives its coordinate, which the war log tells, and goes.
void findClue(Realm& realm, const March& march, Player& player);
/// A digging march has arrived: the map is dug, its cell emptied, and the war log tells what was found.
void digTreasure(Realm& realm, const March& march, Player& player);

} // namespace sandbox
