#pragma once

#include <functional>
#include <map>

#include "engine/scene/line.h"
#include "features/territory/castles/castle_table.h"

namespace ember::territory {

/// The borders of the 21 territories, four sides each, drawn on one panel. The lines keep the colours that
/// they were drawn with until `recolour` is asked for.
class TerritoryBorders {
public:
    /// Where a cell, which may be fractional, lies on the panel.
    using Projection = std::function<Vec2(Vec2 cell)>;

    TerritoryBorders() = default;
    TerritoryBorders(const TerritoryBorders&) = delete;
    TerritoryBorders& operator=(const TerritoryBorders&) = delete;
    ~TerritoryBorders() { remove(); }

    /// Draws every side anew, the set drawn before taken away first, so that a second drawing never leaves
    /// lines of the first behind.
    void draw(Node& panel, const CastleOwners& owners, Amount ownGuild, const Projection& project);
    /// After the player's guild changed from `before` to `now`: the castles of the old guild turn to a
    /// rival's colour, those of the new one to the player's own; the rest keep theirs.
    void recolour(const CastleOwners& owners, Amount before, Amount now);
    void moveBy(Vec2 step);
    /// Every side at its cell again, as the projection has it now.
    void place(const Projection& project);
    void remove();

    std::size_t size() const { return sides_.size(); }
    /// The colour of side 1 to 4 of a castle, for a look from outside; none when it is not drawn.
    std::optional<Color> colorOf(int castle, int side) const;
    /// Where side 1 to 4 of a castle starts on the panel.
    std::optional<Vec2> startOf(int castle, int side) const;

private:
    struct Side {
        Weak<Line> node;
        /// From the side's start to its end, in points.
        Vec2 vector;
        /// The cell where it starts.
        Vec2 start;
    };
    static int keyOf(int castle, int side) { return 10 * castle + side; }
    void paint(int castle, Color color);

    std::map<int, Side> sides_;
};

} // namespace ember::territory
