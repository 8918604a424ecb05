#pragma once

#include "features/territory/castles/borders.h"
#include "features/territory/map/map_part.h"
#include "kit/component.h"

namespace ember::territory {

class WorldMap;

/// The castles on the world map: their records by order, who holds each, and the territories' borders
/// drawn from that, which move with the view.
class CastleLines final : public MapPart, public Component {
public:
    explicit CastleLines(WorldMap& map);

    /// Fetches the records by order. `done` runs whatever the outcome, also when no reply came; the records
    /// held before stay until a fetch succeeds.
    void getAllCastleInfo(std::function<void()> done = {});
    /// Fetches who holds the castles and draws the borders, the first time or while none were known;
    /// later it recolours them when the player's guild has changed.
    void drawClubLine();

    const TerritoryBorders& clubLine() const { return clubLine_; }

    void beforeFirstLoad(std::function<void()> ready) override { getAllCastleInfo(std::move(ready)); }
    void onFirstLoad() override;
    void onShow(const route::ThroneMap& args, bool first) override;
    void onMoved(Vec2 step) override { clubLine_.moveBy(step); }
    void onRecentred() override;

private:
    TerritoryBorders::Projection projection() const;

    WorldMap& map_;
    TerritoryBorders clubLine_;
    bool loaded_ = false;
};

} // namespace ember::territory
