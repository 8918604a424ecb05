/*
 * Holds the castle rules that need no screen: finding a site, the extent and border of its
 * territory, reading the server's two lists into tables, and the colour of a border.
 */
#include "features/territory/castles/castle_table.h"

#include <algorithm>

namespace ember::territory {

const world::CastleSite* castleById(int id) {
    const auto found = std::ranges::find(world::castleSites, id, &world::CastleSite::id);
    return found == world::castleSites.end() ? nullptr : &*found;
}

bool territoryHolds(const world::CastleSite& castle, int x, int y) {
    const auto within = [](int value, int origin, int blocks) {
        // The origin itself lies outside and the far end inside: with origin 10 and a span of 20
        // cells, 11 to 30 belong to the territory.
        return value > origin && value <= origin + world::blockCells * blocks;
    };
    return within(x, castle.origin.x, castle.blocksX) && within(y, castle.origin.y, castle.blocksY);
}

std::array<Vec2, 4> borderCorners(const world::CastleSite& castle) {
    // Cells are centred on whole numbers, so cells 11 to 30 reach from 10.5 to 30.5; the border
    // runs from 10.6 to 30.4.
    const double left = castle.origin.x + 0.6, bottom = castle.origin.y + 0.6;
    const double right = castle.origin.x + world::blockCells * castle.blocksX + 0.4;
    const double top = castle.origin.y + world::blockCells * castle.blocksY + 0.4;
    return {Vec2{left, bottom}, Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}};
}

CastleOwners castleOwners(const Value& list) {
    CastleOwners owners;
    for (const auto& castle : list.items()) {
        const CellPos cell{castle["x"].integer(), castle["y"].integer()};
        // The id comes from the site found at the cell, not from the list. If a castle is listed
        // twice, the later element wins.
        if (const auto* found = world::castleAt(cell)) owners[found->id] = {castle["cid"].whole(), cell};
    }
    return owners;
}

CastleRecords castleRecords(const Value& list) {
    CastleRecords records;
    for (const auto& castle : list.items()) {
        if (!castle["order"].isGiven()) continue;
        records[castle["order"].integer()] = {castle["level"].integer(), castle["cid"].whole(),
                                              castle["uname"].text()};
    }
    return records;
}

Color borderColor(Amount owner, Amount ownGuild) {
    // Zero is tested first, since a player without a guild would otherwise match an unheld castle:
    // (0, 0) is free, (5, 5) own and (5, 0) a rival's.
    if (owner == 0) return border::free;
    return owner == ownGuild ? border::own : border::rival;
}

} // namespace ember::territory
