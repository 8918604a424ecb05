#pragma once

#include <array>
#include <optional>

#include "model/world_cell.h"

namespace ember::world {

/// One of the 21 guild castles at their fixed cells. Its territory covers the cells origin + 1 to
/// origin + 8 × blocks in each direction.
struct CastleSite {
    /// 100 × level + its index within the level.
    int id = 0;
    int level = 0;
    CellPos cell;
    CellPos origin;
    int blocksX = 0, blocksY = 0;
};

constexpr int blockCells = 8;

constexpr std::array<CastleSite, 21> castleSites{{
    {101, 1, {28, 28}, {16, 16}, 3, 3},    {102, 1, {28, 100}, {16, 88}, 3, 3},
    {103, 1, {28, 172}, {16, 160}, 3, 3},  {104, 1, {100, 28}, {88, 16}, 3, 3},
    {105, 1, {100, 172}, {88, 160}, 3, 3}, {106, 1, {172, 28}, {160, 16}, 3, 3},
    {107, 1, {172, 100}, {160, 88}, 3, 3}, {108, 1, {172, 172}, {160, 160}, 3, 3},
    {201, 2, {52, 52}, {40, 40}, 5, 3},    {202, 2, {52, 148}, {40, 136}, 5, 3},
    {203, 2, {148, 52}, {120, 40}, 5, 3},  {204, 2, {148, 148}, {120, 136}, 5, 3},
    {205, 2, {100, 52}, {80, 40}, 5, 3},   {206, 2, {100, 148}, {80, 136}, 5, 3},
    {301, 3, {76, 76}, {40, 64}, 6, 3},    {302, 3, {76, 124}, {40, 112}, 6, 3},
    {303, 3, {124, 76}, {112, 64}, 6, 3},  {304, 3, {124, 124}, {112, 112}, 6, 3},
    {401, 4, {76, 100}, {40, 88}, 6, 3},   {402, 4, {124, 100}, {112, 88}, 6, 3},
    {501, 5, {100, 100}, {88, 64}, 3, 9},
}};

/// The castle whose anchor is this cell.
constexpr const CastleSite* castleAt(CellPos cell) {
    for (const CastleSite& site : castleSites) {
        if (site.cell == cell) return &site;
    }
    return nullptr;
}

} // namespace ember::world
