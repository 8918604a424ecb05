#pragma once

#include <map>
#include <string>

#include "core/command.h"
#include "engine/base/geometry.h"

namespace ember::territory {

/// The whole world at 6.6 × 3.3 points a cell, its middle cell (100.5, 100.5) drawn at `centre`.
struct OverviewProjection {
    static constexpr double middle = 100.5;
    static constexpr double cellWidth = 6.6, cellHeight = 3.3;

    Vec2 centre;

    Vec2 toScreen(Vec2 cell) const;
    /// The fractional cell under a point.
    Vec2 toCell(Vec2 point) const;
    /// The step that a drag may take, held so that the centre stays within its bounds on a screen that
    /// high.
    Vec2 clampStep(Vec2 step, double screenHeight) const;
};

/// The overview's own key of a cell: y first.
constexpr int overviewKey(int x, int y) {
    return 200 * (y - 1) + (x - 1);
}
/// Whether a cell taken to whole numbers lies on the map.
bool isOnMap(Vec2 cell);

/// The kinds of the markers of players' homes.
enum class HomeMark { Member = 1, Leader = 2, Other = 3 };

/// One marker of the overview, with the cell it stands for.
struct OverviewMark {
    HomeMark kind = HomeMark::Member;
    int x = 0, y = 0;
    /// The player's own home, which carries an overlay.
    bool own = false;
    bool operator==(const OverviewMark&) const = default;
};
/// By `overviewKey`.
using OverviewMarks = std::map<int, OverviewMark>;

/// The homes that "getSmallWorldInfo" lists, in three groups.
struct GuildHomes {
    static constexpr std::string_view name = "getSmallWorldInfo";
    Value leaders, members, others;
    static GuildHomes read(const Reply& reply) { return {need(reply, 1), need(reply, 2), need(reply, 3)}; }
};

/// The markers of the listed homes and the player's own, a later one at a cell taking the place of an
/// earlier: the third group first, then the members, the leaders, and last the own home. A home off the
/// map is left out.
OverviewMarks overviewMarks(const GuildHomes& homes, int homeX, int homeY, bool isLeader);

std::string castleMarkPicture(Amount owner, Amount ownGuild);
std::string homeMarkPicture(HomeMark kind);
/// Markers of a higher kind lie beneath.
int homeMarkDepth(HomeMark kind);

} // namespace ember::territory
