#include <algorithm>
#include <cmath>
#include <cstdint>

#include "features/territory/map/cell_nodes.h"
#include "features/territory/map/map_state.h"
#include "model/world_castles.h"

namespace ember::territory {
namespace {

namespace picture {
constexpr int frameEdgeAlong = 10001;  // top and bottom edges, two variants
constexpr int frameEdgeAcross = 10003; // left and right edges, two variants
constexpr int cornerSame = 10005;
constexpr int cornerOther = 10006;
constexpr int outside = 10009;
constexpr int road = 20025;
constexpr int decorations = 20000;
} // namespace picture

constexpr int frameFar = world::side + 1;
constexpr int decorationKinds = 23;
constexpr double roadScale = 1.8;
/// A castle road runs this far from a castle along its row and column.
constexpr int roadLength = 9;

/// The remainder that is never negative, for the cells left of and below the map.
int wrapped(int value, int divisor) {
    return ((value % divisor) + divisor) % divisor;
}

std::string terrainFile(int number) {
    return "res/terrain/" + std::to_string(number) + ".png";
}

bool onRoad(int x, int y) {
    for (const world::CastleSite& site : world::castleSites) {
        if (x == site.cell.x && std::abs(y - site.cell.y) > 0 && std::abs(y - site.cell.y) <= roadLength)
            return true;
        if (y == site.cell.y && std::abs(x - site.cell.x) > 0 && std::abs(x - site.cell.x) <= roadLength)
            return true;
    }
    return false;
}

TerrainPiece framePiece(int x, int y) {
    const double mirror = (x == frameFar || y == frameFar) && !(x == frameFar && y == 0) ? -1 : 1;
    const bool corner = (x == 0 || x == frameFar) && (y == 0 || y == frameFar);
    int number = 0;
    if (corner) {
        number = x == y ? picture::cornerSame : picture::cornerOther;
    } else if (x == 0 || x == frameFar) {
        number = picture::frameEdgeAcross + wrapped(y + 1 + wrapped(x, 2), 2);
    } else {
        number = picture::frameEdgeAlong + wrapped(x + wrapped(y, 2), 2);
    }
    return {terrainFile(number), false, {mirror, mirror}};
}

} // namespace

std::string worldPicture(int number) {
    return "res/ui/world/" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".png";
}

int decorationAt(int x, int y) {
    // A fixed scatter: about one free cell in six carries a tree, rock or ruin.
    std::uint32_t mixed =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    mixed ^= mixed >> 13;
    mixed *= 0x5bd1e995u;
    mixed ^= mixed >> 15;
    constexpr std::uint32_t oneIn = 6;
    if (mixed % oneIn != 0) return 0;
    return static_cast<int>((mixed / oneIn) % decorationKinds) + 1;
}

std::optional<TerrainPiece> terrainAt(int x, int y) {
    if (x < 0 || y < 0 || x > frameFar || y > frameFar) return TerrainPiece{terrainFile(picture::outside)};
    if (x == 0 || y == 0 || x == frameFar || y == frameFar) return framePiece(x, y);
    if (onRoad(x, y)) return TerrainPiece{terrainFile(picture::road), false, {roadScale, roadScale}};
    if (const int decoration = decorationAt(x, y))
        return TerrainPiece{terrainFile(picture::decorations + decoration), true};
    return std::nullopt;
}

std::pair<Amount, Amount> bossHitPoints(int level, Amount temphp) {
    // In whole numbers: the fourth power stays within 64 bits below this level, and the share of it left is
    // taken in two parts, so that no product overflows.
    constexpr Amount share = 10000, highestLevel = 50000;
    const Amount base = std::clamp<Amount>(level, -5, highestLevel) + 5;
    const Amount most = base * base * base * base / 40;
    const Amount kept = std::clamp<Amount>(temphp, 0, share);
    return {most, most / share * kept + most % share * kept / share};
}

bool bossMirrored(int x, int y) {
    return wrapped(x + y + x * y, 2) == 0;
}

std::string statueName(const MapState& state, const WorldCell& statue) {
    constexpr int highestCastle = 11;
    const auto own = state.allCastle.find(statue.castle);
    if (own == state.allCastle.end()) return {};
    const auto highest = state.allCastle.find(highestCastle);
    if (highest != state.allCastle.end() && highest->second.cid != 0) return highest->second.name;
    return own->second.name;
}

} // namespace ember::territory
