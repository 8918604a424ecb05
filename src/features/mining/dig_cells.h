#pragma once

#include <unordered_map>

#include "engine/scene/sprite.h"
#include "features/mining/dig_grid.h"

namespace ember::mining {

constexpr double cellSpacing = 90;

/// How a cell with a node looks: seen, diggable or dug.
enum class CellLook { Seen = 1, Diggable = 2, Dug = 3 };

/// The nodes of the revealed cells, and only those. They hang in blocks of five by five cells, and those in
/// regions of twenty by twenty under one layer, so a drag moves the layer alone, and what is out of view is
/// hidden rather than drawn. Beneath them, the rock that is still covered: one block for each cell in view,
/// laid anew after every move, so that their number follows the window and not the map.
class DigCells {
public:
    /// The nodes go into `holder`, whose lower left corner is that of the window.
    explicit DigCells(Node& holder);
    ~DigCells();

    void clear();
    /// Makes the cell's node anew with that look, and the content's icon while it is not dug.
    void place(CellPos cell, CellLook look, int content);
    std::optional<CellLook> lookOf(CellPos cell) const;
    /// Null for a cell without a node.
    Sprite* nodeOf(CellPos cell) const;
    std::size_t count() const { return cells_.size(); }

    /// Where the entrance stands; every cell follows it.
    Vec2 topPos() const { return layer_->position(); }
    void moveTo(Vec2 topPos);
    /// The cell whose middle is nearest to a point of the holder, held within the grid.
    CellPos cellAt(Vec2 point) const;

private:
    struct Cell {
        Ptr<Sprite> item;
        CellLook look;
    };
    /// Twenty by twenty cells, in blocks of five by five.
    struct Region {
        Ptr<Node> node;
        std::vector<std::pair<CellPos, Ptr<Node>>> blocks;
    };
    Node& blockOf(CellPos cell);
    bool isInView(CellPos first, int side) const;
    void showBlocksInView();
    void coverView();

    Node& holder_;
    Ptr<Node> layer_;
    Ptr<Node> ground_;
    std::vector<Ptr<Sprite>> covered_;
    std::unordered_map<int, Region> regions_;
    std::unordered_map<int, Ptr<Node>> blocks_;
    std::unordered_map<int, Cell> cells_;
};

/// The picture of a cell's node, and of the icon of what lies in it (1 to 8).
std::string cellPicture(CellLook look);
std::string contentIcon(int content);
/// The rock of a cell that is not yet seen.
inline constexpr const char* coveredPicture = "res/ui/mining/covered.png";
inline constexpr const char* coveredName = "img_covered";

} // namespace ember::mining
