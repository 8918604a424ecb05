#pragma once

namespace ember::territory {

class WorldMap;

/// Gives the world map the parts that other folders of the feature build: one line each.
void addMapParts(WorldMap& map);

} // namespace ember::territory
