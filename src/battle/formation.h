#pragma once

#include "battle/role_data.h"
#include "engine/base/geometry.h"

namespace ember::battle {

/// Where a fighter stands.
struct Place {
    Vec2 position;
    double scale = 1;
    int zOrder = 0;
};

/// The places of one side's roles, in their order: a slanted line, or in a crowd ranks around the hero.
std::vector<Place> placeSide(const Rect& field, Side side, const std::vector<RoleData>& roles, bool crowd);

} // namespace ember::battle
