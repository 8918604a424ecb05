#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/value.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace ember::territory {

/// The block of 8 × 8 cells that territories are measured in.
constexpr int territoryBlock = 8;

/// One of the 21 guild castles, at its fixed cell, with the territory that it rules.
struct CastleSite {
    /// 100 × level + the castle's place among those of its level, counted from 1.
    int id = 0;
    int level = 0;
    /// The anchor of its 2 × 2 block: its smallest x and y.
    int x = 0, y = 0;
    /// The territory covers the cells originX + 1 … originX + 8 × wide, and the same along y.
    int originX = 0, originY = 0;
    int wide = 0, high = 0;

    bool holds(int cellX, int cellY) const {
        return cellX > originX && cellX <= originX + territoryBlock * wide && cellY > originY &&
               cellY <= originY + territoryBlock * high;
    }
    /// The four corners of its border, a tenth of a cell inside the territory, in cell coordinates.
    std::array<Vec2, 4> corners() const;
};

/// Every castle, by level and then by id.
std::span<const CastleSite> castleSites();
/// The castle whose anchor is that cell.
const CastleSite* castleAt(int x, int y);
const CastleSite* castleById(int id);

/// Who holds a castle, as the castles' list of the server says.
struct CastleOwner {
    /// 0 for none.
    Amount cid = 0;
    int x = 0, y = 0;
};
/// By castle id; only the castles that the list names.
using CastleOwners = std::map<int, CastleOwner>;

/// Reads the list of {x, y, cid}; elements that are no castle's cell are left out.
CastleOwners castleOwners(const Value& list);

/// What the map knows of one castle, by the server's order of the castles.
struct CastleRecord {
    int level = 0;
    Amount cid = 0;
    /// The holder's name.
    std::string name;
};
using CastleRecords = std::map<int, CastleRecord>;

/// Reads the list of {order, level, cid, uname}; an element without an order is left out.
CastleRecords castleRecords(const Value& list);

/// The border's colour for a castle held by `owner` (0 for none), as the player of guild `ownGuild` sees it.
Color borderColor(Amount owner, Amount ownGuild);

namespace border {
// Fractions 0.267, 0.823, 1; 0.776, 0, 0; 0.482, 0.865, 0.412 of full strength.
constexpr Color own{68, 210, 255};
constexpr Color rival{198, 0, 0};
constexpr Color free{123, 221, 105};
} // namespace border

} // namespace ember::territory
