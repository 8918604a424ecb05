/*
 * Builds the parts and hands their ownership to the map, each with a reference back to it. Taps go
 * to the parts in turn until one takes them, so the order here can matter.
 */
#include "features/territory/map/map_parts.h"

#include "features/territory/castles/castle_lines.h"
#include "features/territory/map/world_map.h"
#include "features/territory/marches/map_controls.h"
#include "features/territory/marches/own_march_panel.h"
#include "features/territory/marches/route_lines.h"
#include "features/territory/menus/cell_menus.h"

namespace ember::territory {

void addMapParts(WorldMap& map) {
    map.addPart(std::make_unique<RouteLines>(map));
    map.addPart(std::make_unique<OwnMarchPanel>(map));
    map.addPart(std::make_unique<MapControls>(map));
    map.addPart(std::make_unique<CastleLines>(map));
    map.addPart(std::make_unique<CellMenus>(map));
}

} // namespace ember::territory
