#include "features/territory/map/map_parts.h"

#include "features/territory/castles/castle_lines.h"
#include "features/territory/map/world_map.h"
#include "features/territory/menus/cell_menus.h"

namespace ember::territory {

void addMapParts(WorldMap& map) {
    map.addPart(std::make_unique<CastleLines>(map));
    map.addPart(std::make_unique<CellMenus>(map));
}

} // namespace ember::territory
