#pragma once

#include <memory>
#include <set>
#include <vector>

#include "contracts/territory.h"
#include "features/territory/map/cell_nodes.h"
#include "features/territory/map/cell_store.h"
#include "features/territory/map/map_part.h"
#include "features/territory/map/map_state.h"
#include "features/territory/map/projection.h"
#include "features/territory/map/ring.h"
#include "kit/view.h"

namespace ember {
class GameParts;
}

namespace ember::territory {

/// The world map: a window of 9 × 9 cells around a centre cell, drawn in isometric projection, which the
/// player drags about, taps and jumps through. The parts of the feature plug in through `MapPart`.
class WorldMap final : public Screen<route::ThroneMap> {
public:
    explicit WorldMap(GameParts& game);
    ~WorldMap() override;

    GameParts& game() const { return game_; }
    MapState& state() const { return state_; }
    const CellStore& cells() const { return cells_; }
    Ui& layout() { return ui; }
    /// Where cell nodes, terrain, borders and march arrows are drawn, by depth.
    Node& drawPanel() const { return *draw_; }
    /// Takes the map's touches.
    Node& touchPanel() const { return *touch_; }
    /// Over the whole map and its buttons, in the touch panel's points: the cell menu is its child with
    /// `mapPopupTag`.
    Node& menuLayer() const { return *menus_; }
    /// Parts see taps in the order they were added, and the first that takes one keeps it; `ahead` puts a
    /// part before all others.
    void addPart(std::unique_ptr<MapPart> part, bool ahead = false);

    // The view

    const Projection& projection() const { return view_; }
    /// The screen point of a cell from the present centre.
    Vec2 screenOf(CellPoint cell) const { return view_.at(cell); }
    /// The middle of the game area, where the centre cell is drawn after a load.
    Vec2 viewCentre() const;
    double viewHeight() const;
    /// True while the first load or a scroll runs: touches and `goMoveToPos` do nothing.
    bool isLocked() const { return locked_; }
    /// The first load has drawn the window around the home.
    bool isLoaded() const { return firstLoaded_; }

    // Loading

    /// Re-reads the window around the centre and merges it. The tick's polls pass `Loading::Never`.
    void refreshMapInfo(Loading loading = Loading::AfterTwoSeconds);
    /// The two halves of a ring load: letting go of the cells that leave the window, and drawing the
    /// reply that the view recentres on.
    void dropRing(const Ring& ring);
    void mergeRing(const Ring& ring, const Value& cells);
    /// Builds a cell's node anew from its record, as after a catapult is placed.
    void redrawCell(const WorldCell& record);

    // Moving about

    /// Scrolls to a cell, unless the view is locked; removes the cell menu.
    void goMoveToPos(CellPos cell);
    /// The animated scroll, even while another runs.
    void moveToPos(CellPos cell);
    /// Jumps without animation.
    void dirMoveToMap(CellPos cell);
    /// Moves the view as one step of a drag does, without its edge test and ring load.
    void shiftView(Vec2 step) { moveView(step, true, true); }
    /// Removes the cell menu on the next frame.
    void removeParent();
    void directMyThrone();
    /// Tells the parts that the stores have changed, and that the home has moved.
    void refreshHeadInfo() {
        forEachPart([](MapPart& part) { part.onStoresChanged(); });
    }
    void homeMoved() {
        forEachPart([](MapPart& part) { part.onHomeMoved(); });
    }
    void showCentreXY();

    // Statue placing

    bool isPlacing() const { return placing_; }
    void drawSculptureBlank(int x, int y);
    void sculptureOldPos(int x, int y) { state_.oldSculpturePos = {x, y}; }
    void initSculptureing();

private:
    void onShow(const route::ThroneMap& args) override;
    void create();
    void firstShow(const route::ThroneMap& args);
    void laterShow(const route::ThroneMap& args);
    void refreshThroneType(const std::optional<route::ThroneMap::Placing>& placing);

    /// "getWorldInfo" around a cell; `onCells` only for a reply with data, `onFailed` for every other end.
    void loadAround(CellPos cell, Loading loading, std::function<void(const Value& cells)> onCells,
                    std::function<void()> onFailed = {});
    /// A request whose every failure, a refusal or a lost connection, reaches `onFailed`.
    template <CommandType T>
    void fetch(Params params, Loading loading, std::function<void(const T&)> onSuccess,
               std::function<void(const Reply&)> onFailed);
    void firstLoad(CellPos home);
    /// Draws the cells of a reply. `treasureCells`: the cells whose treasure spots the list replaces; all
    /// when none are given.
    void drawList(const Value& records, const std::optional<std::set<int>>& treasureCells);
    /// Merges a refresh into what is drawn: changed cells are drawn anew, unlisted ones go.
    void mergeList(const Value& records);
    void drawRecord(const WorldCell& record);
    void place(Node& node, const WorldCell& record) const;
    /// Lays terrain on the empty cells around the centre.
    void fillTerrain();
    void addSpaceGround();
    /// Places every node again at its cell from the present centre.
    void placeAll();

    // Touches, drags, ring loads, scrolls
    void listen();
    Callback pressAt(Vec2 point);
    WorldCell recordUnder(Vec2 point) const;
    void tap(WorldCell record);
    bool drag(Vec2 step);
    bool refusesAtEdge(Vec2 step) const;
    void moveView(Vec2 step, bool withGround, bool withArrow);
    void checkRingLoad();
    void ringLoad(CellPos centre);
    void endScroll(CellPos target);
    /// A scroll's or a jump's window around its target has come.
    void closeLoad(CellPos target, const Value& cells);
    void removeBlank(CellPos cell);

    void forEachPart(const std::function<void(MapPart&)>& visit);

    GameParts& game_;
    MapState& state_;
    CellNodes nodes_;
    Ptr<Node> draw_;
    Ptr<Node> touch_;
    Ptr<Node> menus_;
    std::vector<std::unique_ptr<MapPart>> parts_;

    Projection view_;
    CellStore cells_;
    struct Blank {
        CellPos cell;
        Ptr<Node> node;
    };
    std::map<int, Blank> blanks_;
    std::vector<Ptr<Node>> ground_;
    Ptr<Node> homeArrow_;
    Weak<Node> homeLabel_;

    bool created_ = false;
    bool firstShown_ = false;
    /// The first load or a scroll under way.
    bool locked_ = true;
    /// No ring load is under way.
    bool ringFree_ = true;
    /// The first load has drawn; until then a show asks for it again.
    bool firstLoaded_ = false;
    bool firstLoading_ = false;
    /// The statue to place once the first load has drawn.
    std::optional<route::ThroneMap::Placing> placingAfterLoad_;
    bool placing_ = false;
    Timer tick_;
};

} // namespace ember::territory
