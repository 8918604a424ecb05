/*
 * Keeps the window of cells around a centre cell loaded and drawn. Until a load has succeeded, a
 * showing lets the parts prepare one after another and then loads the window around the home;
 * after that, a showing may only jump. Replies go through `drawList` or `mergeList` to
 * `drawRecord`, which builds a node and enters it in `cells_`, and `fillTerrain` then covers the
 * cells still bare. `view_` turns a cell into a screen point, so it has to be set before anything
 * is placed.
 */
#include "features/territory/map/world_map.h"

#include "contracts/game_parts.h"
#include "features/territory/map/commands.h"
#include "features/territory/map/map_parts.h"

namespace ember::territory {
namespace {

/// The window of cells held: this many on each side of the centre.
constexpr int terrainReach = 4;

// The shift of a node from its cell's point, by type. Both `place` and `placeAll` add it, so a
// node keeps its shift when the view moves.
Vec2 typeOffset(int type) {
    if (type == world::cell::castle) return {cellHalfWidth, 0};
    if (type == world::cell::resourceFlag) return {-0.1 * 2 * cellHalfWidth, 0.1 * 2 * cellHalfHeight};
    return {};
}

} // namespace

WorldMap::WorldMap(GameParts& game)
    : Screen(game.kit, "res/ui/throne-map.json"),
      game_(game),
      state_(game.services.get<MapState>()),
      nodes_(game),
      draw_(share(ui.node("pnl_draw"))),
      touch_(share(ui.node("pnl_touch"))),
      menus_(share(ui.node("pnl_menus"))) {
    // The view and the listeners are set up before the parts are added.
    create();
    addMapParts(*this);
}

WorldMap::~WorldMap() = default;

// Of several parts added with `ahead`, the last one added comes first.
void WorldMap::addPart(std::unique_ptr<MapPart> part, bool ahead) {
    parts_.insert(ahead ? parts_.begin() : parts_.end(), std::move(part));
}

void WorldMap::forEachPart(const std::function<void(MapPart&)>& visit) {
    for (const auto& part : parts_) visit(*part);
}

Vec2 WorldMap::viewCentre() const {
    constexpr double halfWidth = 320;
    return {halfWidth, viewHeight() / 2};
}

double WorldMap::viewHeight() const {
    return kit.stage.sceneArea().height;
}

void WorldMap::create() {
    view_ = {CellPoint{}, viewCentre()};
    // The map reaches past the screen in every direction.
    draw_->setPans({.horizontal = true, .vertical = true});
    addSpaceGround();
    listen();
    ui.node("btn_cancelBuild").setVisible(false);
    onClick("btn_cancelBuild", [this] { initSculptureing(); });
    // Leaving the screen stops the tick; `onShow` starts it again.
    kit.screens.switched.connect(lifetime, [this] {
        if (isCurrent()) return;
        tick_.cancel();
        forEachPart([](MapPart& part) { part.onLeave(); });
    });
}

// Lays nine tiles, three by three, with the middle one on the view centre. The old tiles are taken
// off first, so a second call does not pile them up.
void WorldMap::addSpaceGround() {
    constexpr double across = 600, down = 900;
    for (const auto& tile : ground_) tile->removeFromParent();
    ground_.clear();
    const Vec2 centre = viewCentre();
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column) {
            auto tile = nodes_.makeGround();
            // With the centre at x 320 the columns stand at -280, 320 and 920.
            tile->setPosition({centre.x - across * (2 - column), centre.y - down * (2 - row)});
            draw_->attach(tile, world::groundDepth);
            ground_.push_back(tile);
        }
    }
}

void WorldMap::onShow(const route::ThroneMap& args) {
    placing_ = false;
    const ManorInfo& manor = args.manor;
    const bool first = !firstShown_;
    if (first) {
        firstShown_ = true;
        // Set before the load is asked for, since the first window is centred on it.
        state_.myPos = manor.pos();
    }
    // Goes by `firstLoaded_`, not by `first`: a showing after a failed load starts the whole
    // preparation again.
    if (!firstLoaded_) {
        firstShow(args);
    } else {
        laterShow(args);
    }
    state_.takeManor(manor);
    // The home has moved since it was last noted, so the map scrolls to the new place.
    if (firstLoaded_ && state_.myPos != manor.pos()) {
        state_.myPos = manor.pos();
        goMoveToPos(state_.myPos);
    }
    forEachPart([&](MapPart& part) { part.onShow(args, first); });
    // The old timer goes first, so that repeated showings leave one tick running.
    tick_.cancel();
    tick_ = every(1, [this] {
        if (isCurrent()) forEachPart([](MapPart& part) { part.onTick(); });
    });
}

// Runs the parts as a chain. With two parts, step 0 hands part 0 a continuation to step 1, part 1
// gets one to step 2, and step 2 equals the size and starts the load. A part that never calls its
// continuation holds the load back.
void WorldMap::firstShow(const route::ThroneMap& args) {
    // Every part that must be ready first (the castle records) gets its turn, then the load.
    auto next = std::make_shared<std::function<void(std::size_t)>>();
    // The step holds itself only weakly; the continuation that a part keeps holds it while that part waits.
    *next = [this, weak = std::weak_ptr(next)](std::size_t index) {
        if (index == parts_.size()) return firstLoad(state_.myPos);
        parts_[index]->beforeFirstLoad([next = weak.lock(), index] { (*next)(index + 1); });
    };
    // Stored before the chain starts, because the parts may continue at once.
    placingAfterLoad_ = args.placing;
    (*next)(0);
}

void WorldMap::laterShow(const route::ThroneMap& args) {
    refreshThroneType(args.placing);
    // The exchange empties the wish, so one jump is made for it. A target with a 0 in either
    // coordinate is dropped without a jump.
    if (const auto target = std::exchange(state_.needMovePos, std::nullopt);
        target && target->x != 0 && target->y != 0)
        dirMoveToMap(*target);
}

void WorldMap::loadAround(CellPos cell, Loading loading, std::function<void(const Value&)> onCells,
                          std::function<void()> onFailed) {
    fetch<WorldCells>(
        {cell.x, cell.y}, loading,
        [onCells = std::move(onCells), onFailed](const WorldCells& reply) {
            // A reply that succeeds but carries no cells counts as a failure.
            if (reply.cells.isGiven()) return onCells(reply.cells);
            if (onFailed) onFailed();
        },
        [onFailed](const Reply&) {
            if (onFailed) onFailed();
        });
}

void WorldMap::firstLoad(CellPos home) {
    // The chain and `refreshMapInfo` can both get here; while one load runs, a second call is
    // dropped.
    if (firstLoading_) return;
    firstLoading_ = true;
    loadAround(
        home, Loading::AfterTwoSeconds,
        [this, home](const Value& cells) {
            firstLoading_ = false;
            firstLoaded_ = true;
            // Comes before `drawList`, which places nodes through `view_`. Terrain follows the
            // records, since it goes only where no entry is, and the parts are told once the
            // window is complete.
            view_ = {home, viewCentre()};
            drawList(cells, std::nullopt);
            directMyThrone();
            showCentreXY();
            locked_ = false;
            fillTerrain();
            forEachPart([](MapPart& part) { part.onFirstLoad(); });
            refreshThroneType(std::exchange(placingAfterLoad_, std::nullopt));
        },
        // The next showing or tick asks again.
        [this] { firstLoading_ = false; });
}

void WorldMap::refreshMapInfo(Loading loading) {
    // Without a first load there is nothing to merge into, so the refresh becomes another try at
    // it. Before the first showing the home is not yet set, and nothing is asked.
    if (!firstLoaded_) {
        if (firstShown_) firstLoad(state_.myPos);
        return;
    }
    forEachPart([](MapPart& part) { part.onRefresh(); });
    loadAround(
        view_.centre.nearest(), loading,
        [this](const Value& cells) {
            mergeList(cells);
            fillTerrain();
        },
        [this] { fillTerrain(); });
}

void WorldMap::drawList(const Value& records, const std::optional<std::set<int>>& treasureCells) {
    if (treasureCells) {
        // A key counts from 0 and a cell from 1: key 0 is cell (1, 1), and key `world::side` is
        // cell (2, 1).
        for (const int key : *treasureCells)
            cells_.clearTreasure({key / world::side + 1, key % world::side + 1});
    } else {
        cells_.clearTreasures();
    }
    for (const Value& each : records.items()) {
        const auto record = WorldCell::from(each);
        if (!record || record->type == world::cell::empty) continue;
        if (record->type == world::cell::treasure) {
            cells_.putTreasure(*record);
            continue;
        }
        // The old entry goes before the new one is drawn; `drawRecord` itself does not clear.
        cells_.clear(record->pos());
        drawRecord(*record);
    }
}

// Unlike `drawList`, this keeps the nodes of cells that look the same and removes records the
// reply no longer lists.
void WorldMap::mergeList(const Value& records) {
    cells_.clearTreasures();
    std::set<int> listed;
    for (const Value& each : records.items()) {
        const auto record = WorldCell::from(each);
        if (!record || record->type == world::cell::empty) continue;
        // Noted before the treasure test, so a treasure's key also counts as listed.
        listed.insert(record->key());
        if (record->type == world::cell::treasure) {
            cells_.putTreasure(*record);
            continue;
        }
        // The node stays and only the data behind it is renewed.
        if (WorldCell* kept = cells_.recordAt(record->pos()); kept && !kept->drawsDifferently(*record)) {
            kept->takeDataFrom(*record);
            continue;
        }
        cells_.clear(record->pos());
        drawRecord(*record);
    }
    // Collected first and cleared afterwards, so the entries do not change under the loop. Terrain
    // entries have no record and stay.
    std::vector<CellPos> gone;
    for (const auto& [key, entry] : cells_.entries()) {
        if (entry.record && !listed.contains(entry.record->key())) gone.push_back(entry.cell);
    }
    for (const CellPos cell : gone) cells_.clear(cell);
}

void WorldMap::drawRecord(const WorldCell& record) {
    removeBlank(record.pos());
    auto built = nodes_.make(record);
    // With no node built, no entry is made, and the cell stays open to `fillTerrain`.
    if (!built) return;
    Node& node = *built->node;
    node.setTag(world::nodeTag(record.x, record.y));
    place(node, record);
    draw_->attach(built->node, world::depthOf(record.x, record.y));
    cells_.put({record.pos(), record, built->node, built->keeper});
}

void WorldMap::redrawCell(const WorldCell& record) {
    cells_.clear(record.pos());
    drawRecord(record);
}

void WorldMap::place(Node& node, const WorldCell& record) const {
    node.setPosition(view_.at(record.pos()) + typeOffset(record.type));
}

// Covers 4 cells to each side: around (50, 50) that is 46 to 54 both ways. Cells with an entry are
// skipped, so calling it again fills only the gaps.
void WorldMap::fillTerrain() {
    const CellPos centre = view_.centre.nearest();
    for (int dx = -terrainReach; dx <= terrainReach; ++dx) {
        for (int dy = -terrainReach; dy <= terrainReach; ++dy) {
            const CellPos cell{centre.x + dx, centre.y + dy};
            if (cells_.at(cell)) continue;
            const auto piece = terrainAt(cell.x, cell.y);
            if (!piece) continue;
            auto node = nodes_.makeTerrain(*piece);
            // Terrain may also lie beyond the map's edge, where it gets no tag.
            if (world::onMap(cell.x, cell.y)) node->setTag(world::nodeTag(cell.x, cell.y));
            node->setPosition(view_.at(cell));
            // Standing pieces are sorted in depth with the cells around them; flat ones share one
            // depth.
            draw_->attach(node, piece->standing ? world::depthOf(cell.x, cell.y) : world::flatTerrainDepth);
            cells_.put({cell, std::nullopt, node, {}});
        }
    }
}

// Each position is worked out from the cell, not added to the last one, so small errors do not
// build up over many moves.
void WorldMap::placeAll() {
    for (const auto& [key, entry] : cells_.entries()) {
        if (entry.item) entry.item->setPosition(view_.at(entry.cell) + typeOffset(entry.type()));
    }
    for (const auto& [key, blank] : blanks_) blank.node->setPosition(view_.at(blank.cell));
}

} // namespace ember::territory
