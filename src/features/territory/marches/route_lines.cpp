/*
 * Joins the route book to the world map while the map's screen exists. The map's events become
 * calls on the book, and the book asks back through the view for the centre, the place of a cell
 * and the panel to draw on.
 */
#include "features/territory/marches/route_lines.h"

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "features/territory/map/world_map.h"

namespace ember::territory {
namespace {

/// New routes are asked for after this many seconds of the map.
constexpr int loadEvery = 25;

} // namespace

RouteLines::RouteLines(WorldMap& map) : map_(map), routes_(*map.game().services.get<MarchState>().routes) {
    // A new screen asks for every route again, but keeps the arrows already made.
    routes_.restart();
    routes_.setView(this);
    routes_.onLoadStarted([this] { sinceLoad_ = 0; });
    map.game().services.get<MarchState>().lines = this;
}

RouteLines::~RouteLines() {
    if (auto& state = map_.game().services.get<MarchState>(); state.lines == this) state.lines = nullptr;
    routes_.setView(nullptr);
    routes_.onLoadStarted({});
}

void RouteLines::onShow(const route::ThroneMap& /*args*/, bool /*first*/) {
    // Before the map has loaded there is no centre to show routes against, and `onFirstLoad()`
    // sends the request instead.
    if (map_.isLoaded()) loadNew();
}

void RouteLines::onFirstLoad() {
    // Arrows built at entry appear at once, without waiting for the reply to the load.
    routes_.reveal();
    loadNew();
}

void RouteLines::onTick() {
    // A load sets the count to 0, so the 26th tick after it is the first to pass 25 and ask again.
    if (++sinceLoad_ > loadEvery) loadNew(Loading::Never);
}

void RouteLines::loadNew(Loading loading) {
    routes_.loadNew(loading);
}

void RouteLines::onMoved(Vec2 step) {
    routes_.moveShown(step);
}

void RouteLines::onRecentred() {
    routes_.placeShown();
}

void RouteLines::onWindowChanged() {
    routes_.reveal();
}

bool RouteLines::hasCentre() const {
    return map_.isLoaded();
}

MapPoint RouteLines::viewCentre() const {
    const CellPoint centre = map_.projection().back(map_.viewCentre());
    return {centre.x, centre.y};
}

Vec2 RouteLines::pointOf(MapPoint cell) const {
    return map_.screenOf(CellPoint{cell.x, cell.y});
}

Node& RouteLines::drawing() {
    return map_.drawPanel();
}

} // namespace ember::territory
