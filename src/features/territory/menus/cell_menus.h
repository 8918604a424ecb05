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
    void open(Vec2 point, WorldCell cell);
    void fill(Image& frame, MenuKind kind, const WorldCell& cell);
    void queryObject(Image& frame, MenuKind kind, const WorldCell& cell);
    void queryCastle(Image& frame, const WorldCell& cell);
    void askWatchList(Image& frame, MenuKind kind, const WorldCell& cell, CellFacts facts);
    void addButtons(Image& frame, MenuKind kind, const WorldCell& cell, const CellFacts& facts,
                    const std::vector<Amount>& watchList = {});
    void removeMenu();

    // What the buttons do (cell_actions.cpp)
    void run(const MenuButton& button, MenuKind kind, const WorldCell& cell, Image& frame,
             const std::vector<Amount>& watchList);
    void runOnObject(const MenuButton& button, MenuKind kind, const WorldCell& cell);
    void runOnStatue(MenuAction action, const WorldCell& cell);
    void runOnCastle(MenuAction action, const WorldCell& cell);
    void runOnCell(MenuAction action, const WorldCell& cell);
    void scoutObject(MenuKind kind, const WorldCell& cell, bool enemy);
    void scoutCastle(const WorldCell& cell);
    void scoutEnemy(const WorldCell& cell);
    void showState();
    void collect(const WorldCell& cell, std::string kind);
    void occupy(const WorldCell& cell, std::string_view kind);
    void placeCatapult(const WorldCell& cell);
    void rebuildAt(const WorldCell& cell, int level);

    // Home moves, gateways and statues (home_move.cpp)
    void askMove(Image& frame, const WorldCell& cell);
    void showMovePreview(Image& frame, const WorldCell& cell, bool inOwnTerritory);
    void confirmMove(const WorldCell& cell, MovePayment payment);
    void moved(const WorldCell& cell, MovePayment payment, Amount diamonds);
    void activateGateway(const WorldCell& cell);
    void confirmStatue(CellPos cell);

    Viewer viewer() const;

    WorldMap& map_;
    GameParts& game_;
    MapState& state_;
    MarchLaunch& launcher_;
};

} // namespace ember::territory
