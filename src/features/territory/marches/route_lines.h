#pragma once

#include "features/territory/map/map_part.h"
#include "features/territory/marches/route_book.h"

namespace ember::territory {

class WorldMap;

/// The march routes on the world map: the screen's view for the route book, and the loads that its
/// showings, loads and tick ask for.
class RouteLines final : public MapPart, public RouteView {
public:
    explicit RouteLines(WorldMap& map);
    ~RouteLines() override;

    void onShow(const route::ThroneMap& args, bool first) override;
    void onFirstLoad() override;
    void onTick() override;
    void onMoved(Vec2 step) override;
    void onRecentred() override;
    void onWindowChanged() override;

    /// `getAllNewLine`; `toReavealMarch` after a march was sent asks with the loading alert.
    void loadNew(Loading loading = Loading::AtOnce);

    bool hasCentre() const override;
    MapPoint viewCentre() const override;
    Vec2 pointOf(MapPoint cell) const override;
    Node& drawing() override;

private:
    WorldMap& map_;
    RouteBook& routes_;
    /// Seconds since the last load of new routes.
    int sinceLoad_ = 1;
};

} // namespace ember::territory
