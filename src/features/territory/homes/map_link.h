#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "features/territory/castles/castle_table.h"

namespace ember::territory {

/// What the overview reads of the world map, and the jump that it asks of it.
class MapLink {
public:
    virtual ~MapLink() = default;
    /// Who held the castles at the world map's last fetch; none before one succeeded.
    virtual const std::optional<CastleOwners>& castleOwners() const = 0;
    virtual Vec2 homeCell() const = 0;
    /// Army orders held, and purchases of them made.
    virtual int orders() const = 0;
    virtual int ordersBought() const = 0;
    /// Ten orders more after a purchase; the world map's header follows.
    virtual void addBoughtOrders() = 0;
    /// The world map jumps to that cell at its next showing.
    virtual void needMoveTo(Vec2 cell) = 0;
};

} // namespace ember::territory
