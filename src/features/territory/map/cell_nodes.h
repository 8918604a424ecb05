#pragma once

#include <memory>
#include <optional>

#include "engine/scene/node.h"
#include "model/world_cell.h"

namespace ember {
class GameParts;
class Value;
namespace battle {
class Role;
}
} // namespace ember

namespace ember::territory {

class MapState;

/// A cell's node, and what must live as long as it (a boss's figure).
struct CellNode {
    Ptr<Node> node;
    std::shared_ptr<void> keeper;
};

/// A terrain piece of a cell that holds no object.
struct TerrainPiece {
    std::string picture;
    /// Flat pieces lie under every cell node; standing ones at their cell's depth.
    bool standing = false;
    Vec2 scale{1, 1};
};

/// The picture file of a world picture number ("res/ui/world/05.png").
std::string worldPicture(int number);
/// The terrain of a free cell, inside the map, on its frame ring or in the void beyond; none for plain
/// ground.
std::optional<TerrainPiece> terrainAt(int x, int y);
/// The decoration of a cell of the map, 1 to 23, or 0.
int decorationAt(int x, int y);
/// A boss's greatest hit points and those left, from its level and its health in ten-thousandths.
std::pair<Amount, Amount> bossHitPoints(int level, Amount temphp);
/// Bosses look one way or the other by their cell.
bool bossMirrored(int x, int y);
/// The name that a statue carries, from the castle records.
std::string statueName(const MapState& state, const WorldCell& statue);

/// Plays the full-screen passage between two watched fights over a screen's root, and takes itself away.
void showFightingTransition(Node& root);
/// A boss of the world-boss table as a figure on the player's side, for the map and the boss dialog; null
/// for a row that the table lacks.
std::shared_ptr<battle::Role> createRole(Stage& stage, const Value* bossRow);

/// Builds what the world map draws for one cell: objects, terrain, ground tiles and placing markers. The map
/// sets the tag, position and depth.
class CellNodes {
public:
    explicit CellNodes(GameParts& game);

    /// None for empty ground and treasure spots.
    std::optional<CellNode> make(const WorldCell& cell) const;
    Ptr<Node> makeTerrain(const TerrainPiece& piece) const;
    Ptr<Node> makeGround() const;
    /// Moves a ground tile, wrapping it to the far side once it leaves the covered area.
    static void moveGround(Node& tile, Vec2 step, double windowHeight);
    /// The marker of a free cell while a statue is being placed; none for an occupied one.
    Ptr<Node> makeBlank(const WorldCell* cell) const;

private:
    Ptr<Node> picture(const std::string& file) const;
    CellNode makeBoss(const WorldCell& cell) const;
    Ptr<Node> makeStatue(const WorldCell& cell) const;
    void addAnimation(Node& node, const WorldCell& cell) const;
    void addPlates(Node& node, const WorldCell& cell) const;
    void addClubPlate(Node& node, const WorldCell& cell) const;
    void addBadge(Node& node, Vec2 at, int level) const;
    void addMarks(Node& node, const WorldCell& cell) const;
    Node& addPlate(Node& node, Vec2 at, const std::string& text, bool gold) const;

    GameParts& game_;
};

} // namespace ember::territory
