#pragma once

#include <array>
#include <map>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "features/territory/map/map_state.h"
#include "model/world_castles.h"

namespace ember::territory {

/// Who holds each castle, by castle id; only the castles that the server's list names.
using CastleOwners = std::map<int, CastleOwner>;
/// The castles' records by the server's order of the castles.
using CastleRecords = std::map<int, CastleRecord>;

const world::CastleSite* castleById(int id);
/// Whether the castle's territory holds the cell.
bool territoryHolds(const world::CastleSite& castle, int x, int y);
/// The four corners of a territory's border, a tenth of a cell inside it, in cell coordinates: from its
/// smallest x and y along y first, then round.
std::array<Vec2, 4> borderCorners(const world::CastleSite& castle);

/// Reads the list of {x, y, cid}; elements that are no castle's cell are left out.
CastleOwners castleOwners(const Value& list);
/// Reads the list of {order, level, cid, uname}; an element without an order is left out.
CastleRecords castleRecords(const Value& list);

namespace border {
// Fractions 0.267, 0.823, 1; 0.776, 0, 0; 0.482, 0.865, 0.412 of full strength.
constexpr Color own{68, 210, 255};
constexpr Color rival{198, 0, 0};
constexpr Color free{123, 221, 105};
} // namespace border

/// The border's colour for a castle held by `owner` (0 for none), as a player of guild `ownGuild` sees it;
/// without a guild every held castle is a rival's.
Color borderColor(Amount owner, Amount ownGuild);

} // namespace ember::territory
