/*
 * Maps cells of the world to points of the small overview and back, and picks which home markers
 * it carries and with which pictures. Markers sit in a map keyed by cell, so a cell holds one
 * marker and the order of writing settles who wins. Both directions of the projection pivot on the
 * same middle cell and `centre`, so a drag that moves `centre` shifts them together.
 */
#include "features/territory/homes/overview_layout.h"

#include <algorithm>

namespace ember::territory {
namespace {

// Limits for `centre.x` itself; the width of the screen plays no part in them.
constexpr double leftmost = -200, rightmost = 840;
/// How far the map reaches below and above the middle of the screen.
constexpr double reachDown = 520, reachUp = 560;
constexpr int mapSize = 200;

/// The server's coordinates are checked before any key is made of them.
bool onMap(int x, int y) {
    return x >= 1 && x <= mapSize && y >= 1 && y <= mapSize;
}

// Assigning through the key overwrites an earlier marker of the cell, and resets its `own` to
// false.
void addMarks(OverviewMarks& marks, const Value& cells, HomeMark kind) {
    for (const auto& cell : cells.items()) {
        const int x = cell["x"].integer(), y = cell["y"].integer();
        if (onMap(x, y)) marks[overviewKey(x, y)] = {kind, x, y};
    }
}

} // namespace

// One step in x moves a point 3.3 right and 1.65 down in y; one step in y moves it 3.3 right and
// 1.65 up in y.
Vec2 OverviewProjection::toScreen(Vec2 cell) const {
    const double across = cell.x - middle, along = cell.y - middle;
    return {centre.x + cellWidth / 2 * (across + along), centre.y + cellHeight / 2 * (along - across)};
}

// Solves toScreen backwards: a is across + along and b is along - across, so half their difference
// and half their sum give the two offsets.
Vec2 OverviewProjection::toCell(Vec2 point) const {
    const double a = (point.x - centre.x) / (cellWidth / 2), b = (point.y - centre.y) / (cellHeight / 2);
    return {middle + (a - b) / 2, middle + (a + b) / 2};
}

Vec2 OverviewProjection::clampStep(Vec2 step, double screenHeight) const {
    const double half = screenHeight / 2;
    // On a screen 960 high, half is 480 and the centre may lie from 440 to 560. From a height of
    // 1120 on, both reaches are used up and the centre is held at half. Since low never exceeds
    // high, std::clamp's precondition holds.
    const double low = half - std::max(0.0, reachDown - half), high = half + std::max(0.0, reachUp - half);
    return {std::clamp(centre.x + step.x, leftmost, rightmost) - centre.x,
            std::clamp(centre.y + step.y, low, high) - centre.y};
}

bool isOnMap(Vec2 cell) {
    // Taken to whole numbers first, so the limits are tested on the cell that a fractional point
    // ends up in.
    const Amount x = toWhole(cell.x), y = toWhole(cell.y);
    return x >= 1 && x <= mapSize && y >= 1 && y <= mapSize;
}

OverviewMarks overviewMarks(const GuildHomes& homes, int homeX, int homeY, bool isLeader) {
    OverviewMarks marks;
    addMarks(marks, homes.others, HomeMark::Other);
    addMarks(marks, homes.members, HomeMark::Member);
    addMarks(marks, homes.leaders, HomeMark::Leader);
    if (onMap(homeX, homeY))
        marks[overviewKey(homeX, homeY)] = {isLeader ? HomeMark::Leader : HomeMark::Member, homeX, homeY,
                                            true};
    return marks;
}

std::string castleMarkPicture(Amount owner, Amount ownGuild) {
    if (owner == 0) return "res/ui/images2/img_130.png";
    return owner == ownGuild ? "res/ui/images2/img_128.png" : "res/ui/images2/img_129.png";
}

std::string homeMarkPicture(HomeMark kind) {
    // The numbers of HomeMark are part of the file name: Member gives img_132, Leader img_133 and
    // Other img_134. Renumbering the enum changes the pictures and the depths below.
    return "res/ui/images2/img_" + std::to_string(131 + static_cast<int>(kind)) + ".png";
}

int homeMarkDepth(HomeMark kind) {
    // Member gets 5, Leader 4 and Other 3.
    return 6 - static_cast<int>(kind);
}

} // namespace ember::territory
