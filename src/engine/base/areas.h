#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace ember {

/// What two areas may leave undrawn between them, in square points, and still be drawn as one: beside the
/// pixels that it saves, each area costs every call that meets it a call of its own.
constexpr double joinedWaste = 32 * 32;

/// Adds `area` to `areas`, which lie apart from each other, and keeps them apart without running them into
/// the rectangle that holds them all: what a new area shares with an old one is left out of it, so that
/// scattered changes, and a long one across a large one, draw no more than they cover and nothing twice. Two
/// that a rectangle holding both fills but for `waste`, and one that holds another, become one. Past `most`
/// areas, a new one joins the one that it grows least. Areas are held in whole units, each taken outward.
void addApart(std::vector<Rect>& areas, const Rect& area, double waste = joinedWaste, std::size_t most = 256);

} // namespace ember
