/*
 * Draws four lines around each castle's territory and keeps weak references to them, by castle and
 * side, so that they can later be moved or tinted without a new drawing. The panel owns the lines:
 * each method locks a reference first and passes over a line that is gone.
 */
#include "features/territory/castles/borders.h"

namespace ember::territory {
namespace {

/// Half the width of a border's stroke, in points.
constexpr double borderRadius = 1;
constexpr int sidesOfTerritory = 4;

} // namespace

void TerritoryBorders::draw(Node& panel, const CastleOwners& owners, Amount ownGuild,
                            const Projection& project) {
    remove();
    for (const auto& castle : world::castleSites) {
        const auto found = owners.find(castle.id);
        // A castle missing from the owners is coloured as one with guild 0.
        const Color color = borderColor(found == owners.end() ? 0 : found->second.cid, ownGuild);
        const auto corners = borderCorners(castle);
        for (int side = 0; side < sidesOfTerritory; ++side) {
            const Vec2 from = project(corners[side]);
            // The remainder closes the outline: the side from corner 3 ends at corner 0.
            const Vec2 vector = project(corners[(side + 1) % sidesOfTerritory]) - from;
            // Drawn white and tinted, so that a recolouring changes only the tint.
            auto& line = panel.add<Line>(Vec2{}, vector, 2 * borderRadius, color::white);
            line.setPosition(from);
            line.setTint(color);
            line.setZOrder(0);
            // Sides are keyed from 1, corners from 0: the first side of castle 7 has key 71.
            sides_[keyOf(castle.id, side + 1)] = {weakOf(line), vector, corners[side]};
        }
    }
}

void TerritoryBorders::recolour(const CastleOwners& owners, Amount before, Amount now) {
    for (const auto& [castle, owner] : owners) {
        // Unowned castles are skipped because before or now may be 0 too, for a player without a
        // guild; they would otherwise be painted as a rival's or the player's own.
        if (owner.cid == 0) continue;
        if (owner.cid == before && owner.cid != now)
            paint(castle, border::rival);
        else if (owner.cid == now && owner.cid != before)
            paint(castle, border::own);
    }
}

void TerritoryBorders::paint(int castle, Color color) {
    for (int side = 1; side <= sidesOfTerritory; ++side)
        if (const auto found = sides_.find(keyOf(castle, side)); found != sides_.end())
            if (auto line = found->second.node.lock()) line->setTint(color);
}

void TerritoryBorders::place(const Projection& project) {
    // Only the start is projected again. The line keeps the vector it was drawn with, so this
    // suits a shifted projection, while a change of scale needs draw.
    for (auto& [key, side] : sides_)
        if (auto line = side.node.lock()) line->setPosition(project(side.start));
}

// Relative to where the lines are now, so repeated steps add up until place or draw sets them from
// their cells.
void TerritoryBorders::moveBy(Vec2 step) {
    for (auto& [key, side] : sides_)
        if (auto line = side.node.lock()) line->setPosition(line->position() + step);
}

void TerritoryBorders::remove() {
    for (auto& [key, side] : sides_)
        if (auto line = side.node.lock()) line->removeFromParent();
    sides_.clear();
}

std::optional<Color> TerritoryBorders::colorOf(int castle, int side) const {
    const auto found = sides_.find(keyOf(castle, side));
    if (found == sides_.end()) return std::nullopt;
    const auto line = found->second.node.lock();
    if (!line) return std::nullopt;
    return line->tint();
}

std::optional<Vec2> TerritoryBorders::startOf(int castle, int side) const {
    const auto found = sides_.find(keyOf(castle, side));
    if (found == sides_.end()) return std::nullopt;
    const auto line = found->second.node.lock();
    if (!line) return std::nullopt;
    return line->position();
}

} // namespace ember::territory
