#pragma once

#include <string>
#include <vector>

#include "core/value.h"

namespace ember {

/// The world map is 200 cells each way, counted from 1.
constexpr int worldSide = 200;

/// A point of the world map in cells; fractional where it is a castle's centre or a point of the view.
struct MapPoint {
    double x = 0, y = 0;
    bool operator==(const MapPoint&) const = default;
};

/// Whether a cell lies on the map.
constexpr bool isOnMap(int x, int y) {
    return x >= 1 && x <= worldSide && y >= 1 && y <= worldSide;
}
/// 200 × (x − 1) + (y − 1).
constexpr Amount cellKey(int x, int y) {
    return Amount{worldSide} * (x - 1) + (y - 1);
}

/// One march of any player, as "getAllLine" lists it.
struct MarchRoute {
    /// Rises with every line the server makes.
    Amount order = 0;
    int fx = 0, fy = 0, tx = 0, ty = 0;
    Amount uid = 0, cid = 0, touid = 0, tocid = 0;
    /// The cell types of the start and of the target.
    int type1 = 0, type2 = 0;
    double tsleft = 0;

    static MarchRoute from(const Value& line);
    /// Both ends lie on the map.
    bool isDrawable() const { return isOnMap(fx, fy) && isOnMap(tx, ty); }
    /// One key for every march between the same two cells.
    Amount key() const { return cellKey(fx, fy) + Amount{worldSide} * worldSide * cellKey(tx, ty); }
    /// Where the arrows begin and end: a castle's centre, a resource flag's foot.
    MapPoint startPoint() const;
    MapPoint endPoint() const;
};

/// The lines of a reply; one that is not a list gives none.
std::vector<MarchRoute> readRoutes(const Value& lines);

/// One of the player's own marches, as "getMoveLine" lists them.
struct OwnMarch {
    int tx = 0, ty = 0;
    Amount tsleft = 0;
    std::string movetype, action;
    int type = 0;
    /// Its number in the order of the reply, from 1.
    int sign = 0;

    static OwnMarch from(const Value& march);
};

/// How the panel names a kind of march, and whether it counts down.
struct MarchKind {
    const char* label;
    bool countsDown;
};
MarchKind marchKindOf(const std::string& movetype);

/// Both lists of the reply's pair, first before second, only those with time left, numbered from 1.
std::vector<OwnMarch> readOwnMarches(const Value& pair);
/// Longest first; equal ones in the order of their numbers.
void sortForPanel(std::vector<OwnMarch>& marches);

/// How a route is coloured for the player: red against them, green theirs, yellow against their guild, blue
/// their guild's, white the others'.
const char* routeColour(const MarchRoute& route, Amount uid, Amount clubid);

/// Arrows along a route of that many points: one every 20 points, at least one and at most 1000.
int arrowCount(double length);

/// Whether a route from `a` to `b` passes near the view centred on `centre`.
bool isNearView(MapPoint a, MapPoint b, MapPoint centre);

/// Diamonds for ten army orders after that many purchases.
int orderPrice(int purchasesMade);

} // namespace ember
