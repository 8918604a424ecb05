#pragma once

#include "contracts/territory.h"
#include "features/territory/castles/borders.h"
#include "features/territory/homes/overview_layout.h"
#include "features/territory/map/map_state.h"
#include "kit/view.h"

namespace ember {
class GameParts;
} // namespace ember

namespace ember::territory {

/// The whole world small: the castles with their borders and owners, the homes of the guild's members and
/// the player's own. A tap on any point leads back to the world map there.
class Overview final : public Screen<route::ThroneSmallMap> {
public:
    explicit Overview(GameParts& game);

    /// Where the middle of the map lies on the screen now.
    Vec2 centre() const { return centre_; }
    const OverviewMarks& marks() const { return shownMarks_; }
    const TerritoryBorders& borders() const { return borders_; }
    /// The picture of the castle's marker; empty for a castle without one.
    std::string castleMarkOf(int castle) const;

private:
    void onShow(const route::ThroneSmallMap&) override;
    void showHeader();
    void createMap();
    void addBackground();
    void addCastles();
    void refreshCastles();
    void readHomes(bool first);
    void showHomes(const OverviewMarks& marks);
    void placeHome(const OverviewMark& mark);
    void listen();
    void drag(Vec2 step);
    void askToGo(Vec2 cell);
    CastleOwners mapOwners() const;
    void goToMoveMap(bool jump, CellPos cell);
    void buyOrders();

    /// Everything is drawn for the middle at the view's centre, in one layer that drags move.
    OverviewProjection placed() const { return {viewCentre()}; }
    Vec2 viewCentre() const;

    GameParts& game_;
    MapState& map_;
    bool first_ = true;
    Vec2 centre_;
    Weak<Node> layer_;
    TerritoryBorders borders_;
    /// Castle markers by the overview's key of their cell.
    std::map<int, Weak<Image>> castleMarks_;
    CastleOwners owners_;
    Amount oldClubid_ = 0;
    std::map<int, Weak<Node>> homeMarks_;
    OverviewMarks shownMarks_;
    struct Press {
        Vec2 moved;
        bool isTap = true;
        Vec2 cell;
    } press_;
};

} // namespace ember::territory
