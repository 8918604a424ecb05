#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace ember {

enum class Extent {
    Fixed,
    /// As large as what the node holds.
    Content,
    /// All the room that the parent has left.
    Fill,
};

/// Where a node stands along one axis of its parent.
struct AxisPlacement {
    Extent extent = Extent::Fixed;
    /// From the parent's left or bottom edge, from its right or top edge, and from its middle.
    std::optional<double> start;
    std::optional<double> end;
    std::optional<double> middle;

    bool isPinned() const { return start || end || middle; }
};

struct Placement {
    AxisPlacement x;
    AxisPlacement y;
    /// Across a row or column, in place of the container's own alignment.
    std::optional<Align> align;

    bool isPinned() const { return x.isPinned() || y.isPinned(); }
};

/// The extents that a parent dictates to a child.
struct Imposed {
    std::optional<double> width;
    std::optional<double> height;

    bool operator==(const Imposed&) const = default;
};

} // namespace ember
