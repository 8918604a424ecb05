#pragma once

#include "contracts/game_parts.h"
#include "features/territory/map/map_state.h"
#include "features/territory/map/world_map.h"
#include "kit/kit.h"

namespace ember::territory {

/// What the home's dialogs change on the world map, which need not have been built: they may stand over
/// any screen.
class MapLink {
public:
    explicit MapLink(GameParts& game) : game_(game) {}

    MapState& state() const { return game_.services.get<MapState>(); }
    /// The header shows the stores, once the map's screen exists.
    void refreshHeader() const {
        if (auto* map = game_.kit.screens.find<WorldMap>()) map->refreshHeadInfo();
    }
    void goTo(CellPos cell) const {
        if (auto* map = game_.kit.screens.find<WorldMap>()) map->goMoveToPos(cell);
    }

private:
    GameParts& game_;
};

} // namespace ember::territory
