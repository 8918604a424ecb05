#pragma once

#include "contracts/game_parts.h"
#include "features/territory/map/map_state.h"
#include "features/territory/map/world_map.h"
#include "kit/kit.h"
#include "model/config_data.h"

namespace ember::territory {

/// The row of a home level. A home without a level yet (0, before the map has read one) has none, and its
/// figures read as 0; that is no missing row.
inline const Value& manorRow(const ConfigData& tables, int level) {
    static const Value none;
    const Value* row = level >= 1 ? tables.cfgManor.find(ServerKey(level)) : nullptr;
    return row ? *row : none;
}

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
