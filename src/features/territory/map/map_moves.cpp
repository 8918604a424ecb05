/*
 * Turns drags, scrolls and jumps into movements of the map and loads the cells that come into
 * view. A movement shifts the drawn nodes and view_.screen by one step while view_.centre stays,
 * so the projection keeps matching the drawing until a load sets the centre anew. Drags lead
 * through checkRingLoad to ringLoad, which exchanges the outer cells of the window; scrolls and
 * jumps end in closeLoad, which redraws it whole. While locked_ is set, during a scroll and its
 * load, touches do nothing, and ringFree_ holds back a second ring load until the first has ended.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "features/territory/map/commands.h"
#include "features/territory/map/ring.h"
#include "features/territory/map/world_map.h"
#include "kit/gestures.h"

namespace ember::territory {
namespace {

constexpr double scrollInterval = 0.05;
// At the scroll interval above, even the shortest scroll takes half a second.
constexpr int fewestScrollSteps = 10;
const char* const boundaryRefusal = "无法在地图边界进行操作";
const char* const placingRefusal = "请先建造雕塑或者取消建造";

/// The cell of the offset from the present centre, as the ring load finds its new centre.
CellPoint ringCentre(CellPoint centre, Vec2 offset) {
    // The offset is turned by about 26.6 degrees and then scaled to cells. An offset of (381.6, 0)
    // gives about (1.2, 0.89) cells, which nearest() makes one cell further in both x and y.
    const double a = 0.894 * offset.x - 0.447 * offset.y;
    const double b = 0.894 * offset.y + 0.447 * offset.x;
    const double across = a - b / 2;
    const double along = b / 0.894;
    const double unit = cellHalfWidth * std::sqrt(5.0);
    return {centre.x + 2 * across / unit, centre.y + 2 * along / unit};
}

double sign(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

} // namespace

// Both failure handlers hold a copy of onFailed, and the one for a lost connection calls it
// unchecked with an empty Reply, so onFailed must not be an empty function.
template <CommandType T>
void WorldMap::fetch(Params params, Loading loading, std::function<void(const T&)> onSuccess,
                     std::function<void(const Reply&)> onFailed) {
    // A lost connection, or a reply that does not fit, ends the request all the same.
    request<T>(
        std::move(params), std::move(onSuccess),
        {.loading = loading, .onRefused = onFailed, .onUnanswered = [onFailed] { onFailed(Reply{}); }});
}

// The template's body is in this source, so each reply type fetched from another source needs its
// own instantiation here, or the program does not link.
template void WorldMap::fetch<WorldCells>(Params, Loading, std::function<void(const WorldCells&)>,
                                          std::function<void(const Reply&)>);

void WorldMap::listen() {
    listenToMap(*touch_, {.hitTest = [this](Vec2 point) { return pressAt(point); },
                          .onMove = [this](Vec2 step) { return drag(step); },
                          .onMoveResult = [this] { checkRingLoad(); }});
}

Callback WorldMap::pressAt(Vec2 point) {
    // A touch beside the open menu closes it, as one on the map does.
    menus_->removeChildByTag(mapPopupTag);
    // A first load that failed is asked for again when the player touches the map.
    if (!firstLoaded_) refreshMapInfo();
    if (locked_) return {};
    // The record is taken at the press, so the tap acts on the cell that was touched even if the
    // drawing has moved by then.
    return [this, record = recordUnder(point)] { tap(record); };
}

WorldCell WorldMap::recordUnder(Vec2 point) const {
    const CellPos cell = view_.cellUnder(touch_->toLocal(point));
    const WorldCell* held = cells_.recordAt(cell);
    // Terrain and cells that hold nothing come back with their coordinates alone, which is enough
    // for tap to check the edge and offer the cell to the parts.
    if (!held) return {.x = cell.x, .y = cell.y};
    WorldCell record = *held;
    if (record.type == world::cell::castlePart) {
        // A castle covers two by two cells and its anchor has the lowest x and y. With the castle
        // at (10, 10), the part at (10, 11) tries (9, 10) and finds it at (10, 10), the second
        // try. If no castle is drawn at the three cells, the anchor stays as the record had it.
        for (const CellPos corner :
             {CellPos{cell.x - 1, cell.y - 1}, {cell.x, cell.y - 1}, {cell.x - 1, cell.y}}) {
            const WorldCell* anchor = cells_.recordAt(corner);
            if (anchor && anchor->type == world::cell::castle) {
                record.anchor = corner;
                break;
            }
        }
    }
    return record;
}

void WorldMap::tap(WorldCell record) {
    // Checked again because a scroll can begin between the press and the tap.
    if (locked_) return;
    if (!world::onMap(record.x, record.y)) return toast(tr(boundaryRefusal));
    const Vec2 point = view_.at(record.pos());
    // Only the spot's uid and type replace those of the cell; this comes before the placing check
    // so that the check sees the treasure type.
    if (const WorldCell* spot = cells_.treasureAt(record.pos())) {
        record.uid = spot->uid;
        record.type = world::cell::treasure;
    }
    if (placing_) {
        if (record.type != world::cell::empty) return toast(tr(placingRefusal));
        // The first part that takes the tap ends the round, so the order of the parts decides
        // between two that would both take it.
        for (const auto& part : parts_) {
            if (part->onPlacingTap(point, record)) return;
        }
        return;
    }
    for (const auto& part : parts_) {
        if (part->onTap(point, record)) return;
    }
}

// Refuses a step only when the loaded centre is within 4 cells of an edge and the step leads no
// nearer to the middle of the map, so the player can always drag back inwards.
bool WorldMap::refusesAtEdge(Vec2 step) const {
    constexpr double nearEdge = 4;
    const double cx = view_.centre.x;
    const double cy = view_.centre.y;
    if (cx >= nearEdge && cx <= world::side - nearEdge && cy >= nearEdge && cy <= world::side - nearEdge)
        return false;
    const double half = world::side * cellHalfHeight;
    const double mx = cellHalfWidth * (cx + cy);
    const double my = cellHalfHeight * (cy - cx) + half;
    const double gx = mx - cx - 2 * half;
    const double gy = my - cy - half;
    const double reach = std::abs(gy) + std::abs(gx) / 2;
    // The step is subtracted because moving the drawing to the right takes the view to the left
    // over the map.
    return reach >= half && std::abs(gy - step.y) + std::abs(gx - step.x) / 2 >= reach;
}

bool WorldMap::drag(Vec2 step) {
    if (locked_ || refusesAtEdge(step)) return false;
    moveView(step, true, true);
    return true;
}

void WorldMap::moveView(Vec2 step, bool withGround, bool withArrow) {
    // Everything on the map moves, so the frame is drawn whole in one pass rather than area by area.
    kit.stage.requestDrawing();
    forEachPart([step](MapPart& part) { part.onMoved(step); });
    for (const auto& [key, blank] : blanks_) blank.node->setPosition(blank.node->position() + step);
    // Must come before directMyThrone and showCentreXY, which work out their results from view_.
    view_.screen = view_.screen + step;
    if (withArrow) directMyThrone();
    if (withGround) {
        for (const auto& tile : ground_) CellNodes::moveGround(*tile, step, viewHeight());
    }
    cells_.forEachNode([step](Node& node) { node.setPosition(node.position() + step); });
    showCentreXY();
}

void WorldMap::checkRingLoad() {
    if (locked_ || !ringFree_) return;
    constexpr double threshold = 4.5 * cellHalfWidth - 160;
    const Vec2 d = view_.screen - viewCentre();
    // The sum grows by 190.8 for each cell along x or y, whichever is further. With a view height
    // of 960 the limit is 698.6 - 480 = 218.6, so one cell of drag loads nothing and two cells do.
    if (std::abs(d.y) + std::abs(d.x) / 2 <= threshold - viewHeight() / 2) return;
    // d is where the centre cell has gone from the middle of the view, so the middle lies at -d
    // from that cell.
    ringLoad(ringCentre(view_.centre, Vec2(-d.x, -d.y)).nearest());
}

void WorldMap::ringLoad(CellPos centre) {
    const Ring ring = ringBetween(view_.centre.nearest(), centre);
    // The cells left behind go before the reply comes; view_.centre stays the old one until
    // mergeRing.
    dropRing(ring);
    ringFree_ = false;
    fetch<CellsByXy>(
        {ring.request()}, Loading::AfterTwoSeconds,
        [this, ring](const CellsByXy& reply) {
            mergeRing(ring, reply.cells);
            ringFree_ = true;
        },
        // The next drag asks again.
        [this](const Reply& reply) {
            // Both outcomes must set this, or no later drag would load a ring.
            ringFree_ = true;
            if (reply.isGiven()) toast(reply.message());
        });
}

void WorldMap::dropRing(const Ring& ring) {
    for (const CellPos cell : ring.dropped) {
        cells_.clear(cell);
        cells_.clearTreasure(cell);
    }
    forEachPart([](MapPart& part) { part.onWindowChanged(); });
}

void WorldMap::mergeRing(const Ring& ring, const Value& cells) {
    std::set<int> spots;
    // Wanted cells are all on the map, so the plain cell key is enough here.
    for (const CellPos cell : ring.wanted) spots.insert(world::cellKey(cell.x, cell.y));
    // Describes the same picture from the cell now in the middle, so nothing jumps, even if the
    // view was dragged since the request. A centre of (100, 100) drawn at (-190.8, -95.4) from the
    // middle becomes (100, 101) drawn at the middle.
    view_ = {view_.back(viewCentre()), viewCentre()};
    drawList(cells, spots);
    placeAll();
    fillTerrain();
    forEachPart([](MapPart& part) { part.onRecentred(); });
}

void WorldMap::goMoveToPos(CellPos cell) {
    if (locked_) return;
    removeParent();
    moveToPos(cell);
}

// Sets the lock without testing it, so callers check locked_ first, as goMoveToPos does. Every way
// out of endScroll releases it.
void WorldMap::moveToPos(CellPos target) {
    locked_ = true;
    const Vec2 start = view_.at(target);
    const double cells = std::abs(target.x - view_.centre.x) + std::abs(target.y - view_.centre.y);
    // One step for every five cells of distance: 100 cells take 20 steps, or one second, while 20
    // cells would give 4 and are raised to 10.
    const int steps = std::max(fewestScrollSteps, world::nearest(cells / 5));
    const Vec2 way = viewCentre() - start;
    const Vec2 step{way.x / steps, way.y / steps};
    auto left = std::make_shared<int>(steps);
    // The callback cancels its own timer, so the handle is shared and exists before the callback
    // that captures it.
    auto timer = std::make_shared<Timer>();
    *timer = every(scrollInterval, [this, step, left, timer, target] {
        // If the lock was released meanwhile, the remaining steps move nothing but are still
        // counted, and the load at the end still runs; closeLoad makes up the missing way.
        if (locked_) moveView(step, true, true);
        if (--*left > 0) return;
        timer->cancel();
        endScroll(target);
    });
}

void WorldMap::endScroll(CellPos target) {
    fetch<WorldCells>(
        {target.x, target.y}, Loading::AfterTwoSeconds,
        [this, target](const WorldCells& reply) {
            if (!reply.cells.isGiven()) {
                locked_ = false;
                return;
            }
            closeLoad(target, reply.cells);
            locked_ = false;
            showCentreXY();
        },
        // The view stays where the scroll took it; the next drag loads around it.
        [this](const Reply&) { locked_ = false; });
}

// Jumps in one step and takes no lock, so the view can be dragged before the reply; closeLoad
// removes that drift.
void WorldMap::dirMoveToMap(CellPos target) {
    const Vec2 shift = viewCentre() - view_.at(target);
    forEachPart([shift](MapPart& part) { part.onMoved(shift); });
    for (const auto& [key, blank] : blanks_) blank.node->setPosition(blank.node->position() + shift);
    view_.screen = view_.screen + shift;
    cells_.forEachNode([shift](Node& node) { node.setPosition(node.position() + shift); });
    // The jump is now under way, so the next showing must not repeat it.
    state_.needMovePos.reset();
    loadAround(target, Loading::AfterTwoSeconds, [this, target](const Value& cells) {
        closeLoad(target, cells);
        directMyThrone();
        showCentreXY();
    });
}

void WorldMap::closeLoad(CellPos target, const Value& cells) {
    // A drag, or another scroll, may have moved the view meanwhile: what is drawn by cell follows the
    // target to the middle first.
    const Vec2 drift = viewCentre() - view_.at(target);
    if (drift.x != 0 || drift.y != 0) {
        forEachPart([drift](MapPart& part) { part.onMoved(drift); });
        for (const auto& [key, blank] : blanks_) blank.node->setPosition(blank.node->position() + drift);
        for (const auto& tile : ground_) CellNodes::moveGround(*tile, drift, viewHeight());
    }
    view_ = {target, viewCentre()};
    // All entries are drawn anew from the reply, which is why their nodes were left out of the
    // drift above.
    cells_.clearAll();
    drawList(cells, std::nullopt);
    placeAll();
    fillTerrain();
    forEachPart([](MapPart& part) {
        part.onRecentred();
        part.onWindowChanged();
    });
}

void WorldMap::removeParent() {
    after(0, [this] { menus_->removeChildByTag(mapPopupTag); });
}

void WorldMap::directMyThrone() {
    constexpr double halfWidth = 320, margin = 280, trim = 50, reach = 280;
    if (!homeArrow_) {
        auto arrow = std::make_shared<Button>(kit.stage, "res/ui/images2/img_263.png");
        auto& label = arrow->add<Label>("", TextStyle{.size = 20, .outline = 2});
        label.setPosition({30, 36});
        label.setZOrder(100);
        // The button owns the label; the weak handle only reaches it for later updates.
        homeLabel_ = weakOf(label);
        onClick(*arrow, [this] {
            if (placing_) return toast(tr(placingRefusal));
            // Reads the home at the click, so the arrow made once still leads to a home that has
            // moved.
            goMoveToPos(state_.myPos);
        });
        touch_->attach(arrow, 2);
        homeArrow_ = arrow;
    }
    const Vec2 centre = viewCentre();
    const Vec2 v = view_.at(state_.myPos) - centre;
    const double h = viewHeight() - margin;
    // The home counts as out of sight beyond 320 points to either side, or beyond half the view
    // height less the margin up or down.
    const bool away = std::abs(v.x) > halfWidth || std::abs(v.y) > h / 2;
    homeArrow_->setVisible(away);
    if (!away) return;
    const double rotation = -std::atan2(v.y, v.x) * 180 / std::numbers::pi;
    homeArrow_->setRotation(rotation);
    const double r = v.x == 0 ? std::numeric_limits<double>::infinity() : std::abs(v.y / v.x);
    Vec2 at;
    // Steep directions put the arrow on the upper or lower edge, flat ones on a side. With a view
    // height of 960, h is 680 and the limit 1.0625: a home at (100, 800) from the centre has r = 8
    // and puts the arrow 39.4 across and 315 along y; one at (800, 400) has r = 0.5 and puts it
    // 280 across and 140 along y.
    if (r > h / (2 * halfWidth)) {
        // With the home straight above or below, r is infinite and the sideways part becomes 0;
        // just above the limit, reach caps it.
        at = {halfWidth + sign(v.x) * std::min((h - trim) / (2 * r), reach),
              centre.y + sign(v.y) * (h - trim) / 2};
    } else {
        at = {halfWidth + sign(v.x) * reach, centre.y + sign(v.y) * reach * r};
    }
    homeArrow_->setPosition(at);
    const CellPoint middle = view_.back(centre);
    // A cell counts as 100 metres and the two axes are added: 3 cells in x and 2.5 in y show
    // "550m".
    const int metres =
        world::nearest(100 * (std::abs(middle.x - state_.myPos.x) + std::abs(middle.y - state_.myPos.y)));
    if (const auto label = homeLabel_.lock()) {
        static_cast<Label&>(*label).setText(std::to_string(metres) + "m");
        // Turned half round when the arrow points left, so the text does not stand on its head.
        label->setRotation(rotation >= -90 && rotation <= 90 ? 0 : 180);
    }
}

void WorldMap::showCentreXY() {
    const CellPos middle = view_.back(viewCentre()).nearest();
    ui.label("lbl_x").setText(std::to_string(middle.x));
    ui.label("lbl_y").setText(std::to_string(middle.y));
    state_.editBoxXY = middle;
}

void WorldMap::refreshThroneType(const std::optional<route::ThroneMap::Placing>& placing) {
    if (!placing) {
        state_.sculptureId = 0;
        return initSculptureing();
    }
    state_.sculptureId = placing->id;
    // The markers are placed before the scroll starts, so they travel with the map; if a scroll is
    // already running, goMoveToPos does nothing.
    drawSculptureBlank(placing->pos.x, placing->pos.y);
    goMoveToPos(placing->pos);
}

void WorldMap::drawSculptureBlank(int x, int y) {
    placing_ = true;
    ui.node("btn_cancelBuild").setVisible(true);
    // Marks sixteen cells: for (10, 10), those from 9 to 12 in both x and y. Cells already marked
    // are skipped, so a further call for a cell nearby adds just the new ones.
    for (int cx = x - 1; cx <= x + 2; ++cx) {
        for (int cy = y - 1; cy <= y + 2; ++cy) {
            const int key = storeKey(cx, cy);
            if (blanks_.contains(key)) continue;
            const CellEntry* entry = cells_.at(cx, cy);
            // Terrain and a cell without an entry both pass a null record.
            auto marker = nodes_.makeBlank(entry ? (entry->record ? &*entry->record : nullptr) : nullptr);
            if (!marker) continue;
            marker->setPosition(view_.at(CellPos{cx, cy}));
            draw_->attach(marker, world::depthOf(cx, cy) + 1);
            blanks_[key] = {{cx, cy}, marker};
        }
    }
}

void WorldMap::removeBlank(CellPos cell) {
    const auto found = blanks_.find(storeKey(cell.x, cell.y));
    if (found == blanks_.end()) return;
    // Erasing the entry gives up only this handle, so the node is first taken out of the drawing.
    found->second.node->removeFromParent();
    blanks_.erase(found);
}

// Ends the placing mode that drawSculptureBlank begins, and forgets both the statue and the cell
// it was being moved from. It may also be called when no placing is on, as refreshThroneType does.
void WorldMap::initSculptureing() {
    placing_ = false;
    state_.oldSculpturePos = {};
    state_.sculptureId = 0;
    for (const auto& [key, blank] : blanks_) blank.node->removeFromParent();
    blanks_.clear();
    removeParent();
    ui.node("btn_cancelBuild").setVisible(false);
}

} // namespace ember::territory
