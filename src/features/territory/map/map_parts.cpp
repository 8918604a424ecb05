#include "features/territory/map/map_parts.h"

#include "features/territory/map/world_map.h"

namespace ember::territory {

void addMapParts(WorldMap& /*map*/) {
    // map.addPart(std::make_unique<...>(map));
}

} // namespace ember::territory
