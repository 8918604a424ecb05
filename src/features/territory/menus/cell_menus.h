#pragma once

#include "features/territory/map/map_part.h"
#include "features/territory/menus/launcher.h"
#include "features/territory/menus/rules.h"
#include "kit/component.h"

namespace ember {
class GameParts;
class Image;
} // namespace ember

namespace ember::territory {

class WorldMap;
class MapState;

/// The pop-up of a tapped cell: its coordinates, a field's stock, and the buttons that suit the cell and the
/// player's relation to it. Also the preview of a move of the home, and the confirmation of a statue's place.
class CellMenus final : public MapPart, public Component {
public:
    explicit CellMenus(WorldMap& map);

    bool onTap(Vec2 point, const WorldCell& record) override;
    bool onPlacingTap(Vec2 point, const WorldCell& record) override;

private:
    // Opening
    void open(Vec2 point, TappedCell cell);
    void fill(Image& frame, MenuKind kind, const TappedCell& cell);
    void queryObject(Image& frame, MenuKind kind, const TappedCell& cell);
    void queryCastle(Image& frame, const TappedCell& cell);
    void askWatchList(Image& frame, MenuKind kind, const TappedCell& cell, CellFacts facts);
    void addButtons(Image& frame, MenuKind kind, const TappedCell& cell, const CellFacts& facts,
                    const std::vector<Amount>& watchList = {});
    void removeMenu();

    // What the buttons do (cell_actions.cpp)
    void run(const MenuButton& button, MenuKind kind, const TappedCell& cell, Image& frame,
             const std::vector<Amount>& watchList);
    void runOnObject(const MenuButton& button, MenuKind kind, const TappedCell& cell);
    void runOnStatue(MenuAction action, const TappedCell& cell);
    void runOnCastle(MenuAction action, const TappedCell& cell);
    void runOnCell(MenuAction action, const TappedCell& cell);
    void scoutObject(MenuKind kind, const TappedCell& cell, bool enemy);
    void scoutCastle(const TappedCell& cell);
    void scoutEnemy(const TappedCell& cell);
    void showState();
    void collect(const TappedCell& cell, std::string kind);
    void occupy(const TappedCell& cell, std::string_view kind);
    void placeCatapult(const TappedCell& cell);
    void rebuildAt(const TappedCell& cell, int level);

    // Home moves, gateways and statues (home_move.cpp)
    void askMove(Image& frame, const TappedCell& cell);
    void showMovePreview(Image& frame, const TappedCell& cell, bool inOwnTerritory);
    void confirmMove(const TappedCell& cell, MovePayment payment);
    void moved(const TappedCell& cell, MovePayment payment, Amount diamonds);
    void activateGateway(const TappedCell& cell);
    void confirmStatue(CellPos cell);

    Viewer viewer() const;

    WorldMap& map_;
    GameParts& game_;
    MapState& state_;
    MarchLaunch& launcher_;
};

} // namespace ember::territory
