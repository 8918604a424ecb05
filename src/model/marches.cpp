/*
 * Reads marches from the server's replies and works out how the map and the march panel show them.
 * Routes of all players go from `readRoutes` to the functions for colour, arrows and nearness; the
 * player's own marches are filtered and numbered first, and those numbers later settle ties in the
 * panel's order. The functions share no state.
 */
#include "model/marches.h"

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

constexpr int castleType = 5, resourceFlagType = 16;

// Both coordinates move alike: a castle at 10, 20 gives 10.5, 20.5, a resource flag there 9.9,
// 19.9.
MapPoint shifted(int x, int y, int type) {
    const double by = type == castleType ? 0.5 : type == resourceFlagType ? -0.1 : 0;
    return {x + by, y + by};
}

/// Halves upward, as every cell coordinate of the map is taken.
double nearest(double value) {
    // 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
    return std::floor(value + 0.5);
}

constexpr int nearCells = 4;
constexpr double nearLine = 6;
constexpr double arrowSpacing = 20;
constexpr int mostArrows = 1000;

} // namespace

MarchRoute MarchRoute::from(const Value& line) {
    return {.order = line["order"].whole(),
            .fx = line["fx"].integer(),
            .fy = line["fy"].integer(),
            .tx = line["tx"].integer(),
            .ty = line["ty"].integer(),
            .uid = line["uid"].whole(),
            .cid = line["cid"].whole(),
            .touid = line["touid"].whole(),
            .tocid = line["tocid"].whole(),
            .type1 = line["type1"].integer(),
            .type2 = line["type2"].integer(),
            .tsleft = line["tsleft"].number()};
}

MapPoint MarchRoute::startPoint() const {
    return shifted(fx, fy, type1);
}

MapPoint MarchRoute::endPoint() const {
    return shifted(tx, ty, type2);
}

std::vector<MarchRoute> readRoutes(const Value& lines) {
    std::vector<MarchRoute> routes;
    for (const Value& line : lines.items())
        if (line.isMap()) routes.push_back(MarchRoute::from(line));
    return routes;
}

OwnMarch OwnMarch::from(const Value& march) {
    return {.tx = march["tx"].integer(),
            .ty = march["ty"].integer(),
            .tsleft = march["tsleft"].whole(),
            .movetype = march["movetype"].text(),
            .action = march["action"].text(),
            .type = march["type"].integer()};
}

MarchKind marchKindOf(const std::string& movetype) {
    static constexpr std::pair<std::string_view, MarchKind> kinds[] = {
        {"collecting", {"采集:", true}}, {"backhome", {"返回:", true}}, {"move", {"前往:", true}},
        {"clubdef", {"防御:", false}},   {"paotai", {"炮台:", false}},  {"qizhi", {"旗帜:", false}}};
    for (const auto& [name, kind] : kinds)
        if (name == movetype) return kind;
    // An unknown or empty movetype gets this general label and no countdown.
    return {"在", false};
}

std::vector<OwnMarch> readOwnMarches(const Value& pair) {
    std::vector<OwnMarch> marches;
    for (const std::size_t list : {0, 1})
        for (const Value& entry : pair[list].items()) {
            if (!entry.isMap()) continue;
            OwnMarch march = OwnMarch::from(entry);
            if (march.tsleft <= 0) continue;
            // Numbered after the filters and on through the second list, so there are no gaps:
            // when the first of three entries has no time left, the others become 1 and 2.
            march.sign = static_cast<int>(marches.size()) + 1;
            marches.push_back(std::move(march));
        }
    return marches;
}

void sortForPanel(std::vector<OwnMarch>& marches) {
    std::ranges::sort(marches, [](const OwnMarch& a, const OwnMarch& b) {
        // The sort is not stable by itself; the unique numbers keep equal times in a fixed order.
        return a.tsleft != b.tsleft ? a.tsleft > b.tsleft : a.sign < b.sign;
    });
}

// The first match wins, so a march that the player sends to themselves is red. A `clubid` of 0
// means no guild; without that test, routes whose guild ids are 0 would match it.
const char* routeColour(const MarchRoute& route, Amount uid, Amount clubid) {
    if (route.touid == uid) return "red";
    if (route.uid == uid) return "green";
    if (clubid != 0 && route.tocid == clubid) return "yellow";
    if (clubid != 0 && route.cid == clubid) return "blue";
    return "white";
}

int arrowCount(double length) {
    // Part steps are dropped: 59 points give 2 arrows, and 10 points give 0, which is raised to 1.
    return std::clamp(static_cast<int>(std::floor(length / arrowSpacing)), 1, mostArrows);
}

bool isNearView(MapPoint a, MapPoint b, MapPoint centre) {
    const MapPoint c{nearest(centre.x), nearest(centre.y)};
    const auto isClose = [&c](MapPoint end) {
        return std::abs(end.x - c.x) <= nearCells && std::abs(end.y - c.y) <= nearCells;
    };
    if (isClose(a) || isClose(b)) return true;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // Both ends coincide, and the division below would be by zero.
    if (lengthSquared == 0) return false;
    // The foot of the perpendicular from the centre, as a share of the way from `a` to `b`. From
    // 0, 0 to 100, 0 with the centre at 50, 5 it is 0.5: the foot is 50, 0, the distance 5, and
    // the route is near. With the centre at 120, 5 it is 1.2, beyond the end, and the route is
    // not.
    const double along = ((c.x - a.x) * dx + (c.y - a.y) * dy) / lengthSquared;
    const MapPoint foot{a.x + along * dx, a.y + along * dy};
    const bool withinEnds = foot.x >= std::min(a.x, b.x) && foot.x <= std::max(a.x, b.x) &&
                            foot.y >= std::min(a.y, b.y) && foot.y <= std::max(a.y, b.y);
    return withinEnds && std::hypot(c.x - foot.x, c.y - foot.y) <= nearLine;
}

int orderPrice(int purchasesMade) {
    // The bounds are exclusive and must rise, as the first one above the count decides: 2
    // purchases give 10, 3 give 20, and from 20 on the price is 100.
    static constexpr std::pair<int, int> steps[] = {{3, 10}, {6, 20}, {10, 30}, {15, 40}, {20, 50}};
    for (const auto& [below, price] : steps)
        if (purchasesMade < below) return price;
    return 100;
}

} // namespace ember
