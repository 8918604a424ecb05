#pragma once

#include <functional>

#include "contracts/territory.h"
#include "engine/base/geometry.h"
#include "model/world_cell.h"

namespace ember::territory {

/// A piece of the world map screen that another part of the feature builds: march lines, the header and
/// buttons, the menus, the borders. The screen holds the parts and tells them what happens to the view.
class MapPart {
public:
    MapPart() = default;
    MapPart(const MapPart&) = delete;
    MapPart& operator=(const MapPart&) = delete;
    virtual ~MapPart() = default;

    /// At every switch to the screen, after the map's own steps; `first` on the first after game entry.
    virtual void onShow(const route::ThroneMap& /*args*/, bool /*first*/) {}
    /// The first load has drawn the window around the home.
    virtual void onFirstLoad() {}
    /// Called in turn before the first load; the load starts once every part has called `ready`.
    virtual void beforeFirstLoad(std::function<void()> ready) { ready(); }
    /// A refresh of the window begins.
    virtual void onRefresh() {}
    /// Every second while the map is the current screen.
    virtual void onTick() {}
    /// The drawing moved by `step` points: a drag, a scroll step, a jump, or a reply's correction.
    virtual void onMoved(Vec2 /*step*/) {}
    /// A load set the centre cell and its screen point anew: what is drawn by cell is placed again.
    virtual void onRecentred() {}
    /// Cells came into the window or left it: a ring load, a scroll or a jump.
    virtual void onWindowChanged() {}
    /// A tap on a cell at this screen point, outside the statue placing mode; true when it was taken.
    virtual bool onTap(Vec2 /*point*/, const WorldCell& /*record*/) { return false; }
    /// A tap on a free cell in the statue placing mode.
    virtual bool onPlacingTap(Vec2 /*point*/, const WorldCell& /*record*/) { return false; }
    /// Another screen took over.
    virtual void onLeave() {}
    /// The home's stores changed: the header shows them anew.
    virtual void onStoresChanged() {}
    /// The home moved: the lines drawn from the old place go.
    virtual void onHomeMoved() {}
};

} // namespace ember::territory
