#pragma once

#include "engine/base/geometry.h"
#include "model/world_cell.h"

namespace ember::territory {

/// A cell, possibly fractional: the centre of the view lies between cells after a drag.
struct CellPoint {
    double x = 0;
    double y = 0;
    CellPoint() = default;
    CellPoint(double across, double along) : x(across), y(along) {}
    CellPoint(CellPos cell) : x(cell.x), y(cell.y) {}
    /// Each coordinate to the nearest whole number.
    CellPos nearest() const { return {world::nearest(x), world::nearest(y)}; }
};

/// Half a cell's diamond across and down, in points: a cell is 212 × 106 drawn at 1.8.
constexpr double cellHalfWidth = 190.8;
constexpr double cellHalfHeight = 95.4;
constexpr double cellScale = 1.8;

/// The isometric projection of the world map around a centre cell drawn at a screen point.
struct Projection {
    CellPoint centre;
    Vec2 screen;

    /// Without the screen point (`GainscreenInit`).
    static Vec2 offset(CellPoint from, CellPoint cell) {
        const double dx = cell.x - from.x;
        const double dy = cell.y - from.y;
        return {cellHalfWidth * (dx + dy), cellHalfHeight * (dy - dx)};
    }
    /// `Gainscreen`.
    Vec2 at(CellPoint cell) const { return screen + offset(centre, cell); }
    /// `Gainscreen_back`: the fractional cell under a point.
    CellPoint back(Vec2 point) const {
        const double a = (point.x - screen.x) / cellHalfWidth;
        const double b = (point.y - screen.y) / cellHalfHeight;
        return {centre.x + (a - b) / 2, centre.y + (a + b) / 2};
    }
    /// The cell whose diamond holds the point.
    CellPos cellUnder(Vec2 point) const { return back(point).nearest(); }
};

} // namespace ember::territory
