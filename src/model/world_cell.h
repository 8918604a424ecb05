#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/value.h"

namespace ember {

/// The territory war's world: 200 × 200 cells, each addressed by (x, y) from 1, with a frame ring of
/// terrain around it at 0 and 201.
namespace world {

constexpr int side = 200;

/// What stands on a cell.
namespace cell {
constexpr int empty = 0;
constexpr int food = 1;
constexpr int wood = 2;
constexpr int iron = 3;
constexpr int boss = 4;
/// The anchor of a castle's 2 × 2 block: its smallest x and y.
constexpr int castle = 5;
constexpr int home = 6;
constexpr int statue = 7;
/// One player's treasure spot: stored, never drawn.
constexpr int treasure = 8;
/// One of the three other cells of a castle.
constexpr int castlePart = 9;
constexpr int flag = 10;
constexpr int catapult = 11;
constexpr int gateway = 12;
constexpr int superFood = 13;
constexpr int superWood = 14;
constexpr int superIron = 15;
constexpr int resourceFlag = 16;
constexpr int last = resourceFlag;
} // namespace cell

/// The nearest whole number, halves upward, as the map rounds cells and distances.
inline int nearest(double value) {
    return static_cast<int>(floorWhole(value + 0.5));
}

/// Within the 200 × 200 cells (not the frame ring or beyond it).
constexpr bool onMap(int x, int y) {
    return x >= 1 && x <= side && y >= 1 && y <= side;
}

/// The key of a cell of the map; keys of cells off it are not unique, so only `onMap` cells have one.
constexpr int cellKey(int x, int y) {
    return side * (x - 1) + (y - 1);
}
/// The tag of a cell's node.
constexpr int nodeTag(int x, int y) {
    return 10000 + cellKey(x, y);
}
/// Cells with a larger y lie behind, with a larger x in front.
constexpr int depthOf(int x, int y) {
    return side * side + (side - y) * side + x;
}
/// March arrows stand above every cell.
constexpr int arrowDepth = 2 * side * side;
constexpr int flatTerrainDepth = 1;
constexpr int groundDepth = 0;

} // namespace world

struct CellPos {
    int x = 0;
    int y = 0;
    bool operator==(const CellPos&) const = default;
};

/// A cell as "getWorldInfo" and "getWorldByxy" send it.
struct WorldCell {
    int x = 0, y = 0;
    int type = world::cell::empty;
    int level = 0;
    Amount uid = 0;
    std::string uname;
    Amount cid = 0;
    std::string cname;
    int clv = 0;
    int bossid = 0;
    /// A boss's health left, in ten-thousandths of its maximum.
    Amount temphp = 0;
    int fire = 0;
    /// A fight goes on here.
    int rob = 0;
    int protect = 0;
    Amount store = 0;
    /// The guild that holds the territory around the cell.
    Amount cascid = 0;
    /// The castle order whose territory holds the cell; for a statue, its castle.
    int castle = 0;
    Amount buildcid = 0;
    /// The castle's anchor, for a tap on one of its other cells.
    std::optional<CellPos> anchor;
    /// 1 for a treasure boss: the boss dialog learns it before it launches the march.
    int baozang = 0;

    /// None for a record without a cell of the map or of an unknown type.
    static std::optional<WorldCell> from(const Value& record);
    /// Whether the drawing of the cell must change: the fields that its node shows.
    bool drawsDifferently(const WorldCell& other) const;
    /// Takes the fields that are not drawn from a newer record of the same cell; the name stays.
    void takeDataFrom(const WorldCell& newer);

    CellPos pos() const { return {x, y}; }
    int key() const { return world::cellKey(x, y); }
    bool isField() const { return type >= world::cell::food && type <= world::cell::iron; }
    bool isCastle() const { return type == world::cell::castle || type == world::cell::castlePart; }
    /// The anchor for a castle's other cells, else the cell itself; (0, 0) for such a cell whose anchor is
    /// unknown.
    CellPos castleAnchor() const {
        if (type != world::cell::castlePart) return pos();
        return anchor.value_or(CellPos{});
    }
};

/// The record of a cell as the server sent it, for what still takes the server's form.
Value recordOf(const WorldCell& cell);

/// The player's home: [2] of "getMyManor" when its result is 1.
struct ManorInfo {
    int x = 0, y = 0;
    int mlv = 0;
    Amount food = 0, wood = 0, iron = 0;
    int scout = 0;
    int bossid = 0;
    double powerleft = 0;
    Amount power = 0;
    int buypower = 0;
    int protect = 0;
    int freeheal = 0;
    double freemoveleft = 0;
    int pray = 0;
    Amount manorhp = 0;
    double repairleft = 0;
    int fire = 0;
    int def = 0;
    double defleft = 0;
    double protectleft = 0, cdtleft = 0;
    Amount hate = 0;
    /// Whether an upgrade of the home is under way, and its seconds left.
    int building = 0;
    double tsleft = 0;

    static ManorInfo from(const Value& manor);
    CellPos pos() const { return {x, y}; }
};

/// What "getMyManor" says of the player's home.
struct HomeState {
    /// The reply's result.
    enum Stage { Built = 1, Unbuilt = 2, Building = 3 };
    int stage = Unbuilt;
    /// While it stands.
    ManorInfo manor;
    /// Seconds left of the building, while it goes on.
    double buildLeft = 0;

    bool isBuilt() const { return stage == Built; }
};

} // namespace ember
