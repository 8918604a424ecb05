/*
 * Runs the dig map screen: it shows the grid as nodes, moves them with a drag, and turns a tap on
 * a diggable cell into a timed animation followed by a request to the server. Grid and nodes
 * change together, in initMapInfo for a whole map and in dug for the answer to one dig. The
 * header's counts are kept beside the bag, so a change of ore has to reach both. A tick each
 * second drives the two countdowns and the regrowth of shovels.
 */
#include "features/mining/dig_map.h"

#include "contracts/game_parts.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "features/mining/commands.h"
#include "features/mining/mine_rules.h"
#include "features/mining/mining_auto.h"
#include "kit/animation.h"
#include "kit/gestures.h"
#include "kit/time_format.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"

namespace ember {
namespace {

using mining::CellLook;
using mining::CellState;

/// The entrance of a fresh build stands this far below the top of the screen.
constexpr double entranceBelowTop = 105;
/// How far the entrance may be dragged.
constexpr double leftmost = -3910, rightmost = 4500, highest = 9130;

constexpr const char* greyButton = "res/ui/button/btn_112_01.png";
constexpr const char* resetButton = "res/ui/button/btn_184.png";
constexpr Color digCountdownColor{0, 191, 255};
/// The countdown stands on a dark plate below the cell's middle, so that it is read at a glance and leaves
/// what lies in the cell in sight.
constexpr const char* countdownPlate = "res/ui/mining/countdown.png";
constexpr double countdownDrop = 26;
constexpr TextStyle countdownStyle{
    .size = 20, .color = digCountdownColor, .outline = 2, .outlineColor = {11, 16, 28}, .bold = true};
constexpr int digAnimationTag = 4101;

const FrameAnimation digAnimation{"res/effects/shouhuo.plist", "shouhuo1_%03d.png", 10};

// Hidden would come out as Seen too, but the callers pass only cells that reveal or dig returned,
// and those are at least seen.
CellLook lookOf(CellState state) {
    switch (state) {
    case CellState::Dug: return CellLook::Dug;
    case CellState::Diggable: return CellLook::Diggable;
    default: return CellLook::Seen;
    }
}

// Both pictures are set alike so that a disabled button keeps the chosen one. The style is read
// back first, so only the title's size changes.
void setButtonLook(Button& button, const std::string& title, double size, const char* picture, bool reacts) {
    button.setPicture(picture);
    button.setDisabledPicture(picture);
    TextStyle style = button.titleStyle();
    style.size = size;
    button.setTitleStyle(style);
    button.setTitle(title);
    button.setEnabled(reacts);
}

} // namespace

DigMap::DigMap(GameParts& game)
    : Screen(game.kit, "res/ui/mine_map.json"), game_(game), cells_(ui.node("pnl_touch")) {
    listenToMap(ui.node("pnl_touch"), {.hitTest = [this](Vec2 point) { return tapAt(point); },
                                       .onMove =
                                           [this](Vec2 step) {
                                               moveBy(step);
                                               return false;
                                           }});
    onClick("btn_reset", [this] { reset(); });
    onClick("btn_gem", [this] { showDialog(route::MiningMerge{}); });
    onClick("btn_spade", [this] { openAuto(); });
    every(1, [this] { tick(); });
    initMapInfo();
}

// Builds everything anew from the user's mineInfo, so that has to be up to date before the call.
// The old nodes go first, since the new map may reveal fewer cells. In a window 640 by 1136 the
// entrance lands at (320, 1031).
void DigMap::initMapInfo() {
    grid_ = mining::DigGrid::fromServer(game_.user.mineInfo);
    cells_.clear();
    const Size window = kit.engine.stage.windowSize();
    lastMinePos_ = {window.width / 2, window.height - entranceBelowTop};
    cells_.moveTo(lastMinePos_);
    for (const mining::CellPos cell : grid_->reveal())
        cells_.place(cell, lookOf(grid_->state(cell)), grid_->content(cell));
}

void DigMap::onShow(const route::MineMap& route) {
    const MineState& state = route.mine.state;
    const Amount bagOre = game_.items.getItemCount(item::ore);
    // Ore and iron sand sent with the route win over what the bag holds; the bag only fills in
    // when the route has none.
    counts_ = {state.shovels, route.mine.ore.value_or(bagOre),
               route.mine.ironSand.value_or(game_.items.getItemCount(item::ironSand))};
    hasCounts_ = true;
    timeleft_ = state.timeleft;
    showReset(timeleft_ <= 0);
    autoLeft_ = *std::ranges::max_element(state.secondsLeft);
    ui.node("pnl_auto").setVisible(autoLeft_ > 0);
    ui.label("lbl_autoTime").setText(timeFormatNumber(static_cast<double>(autoLeft_)));
    // Returns to where the map stood at the last dig or rebuild; drags made since then are
    // dropped.
    cells_.moveTo(lastMinePos_);
    // Level 42, for example, gives 120 + 30 * 2 = 180. The cap has to be set before the header is
    // drawn, as its text shows it.
    maxshovelLimit_ = mining::shovelCap(game_.user.ulv);
    reavealHeadRes();
    // Brings the bag in line with the count by the difference: with 40 in the bag and 55 from the
    // route, 15 are added.
    if (counts_.ore != bagOre) game_.items.addItem(item::ore, counts_.ore - bagOre);
    addNewEffect(
        std::ranges::any_of(std::array{0, 1, 2}, [&](int run) { return state.waitsToBeCollected(run); }));
}

void DigMap::reavealHeadRes() {
    ui.label("lbl_spade").setText(toText(counts_.shovels) + "/" + toText(maxshovelLimit_));
    ui.label("lbl_rich").setText(toText(counts_.ore));
    ui.label("lbl_poor").setText(toText(counts_.ironSand));
}

void DigMap::addNewEffect(bool on) {
    Node& button = ui.node("btn_spade");
    // A badge that is already on is left alone, so repeated calls do not add another.
    if (on && !badge::isOn(button)) {
        constexpr double inset = 10;
        badge::show(button, Vec2(button.size().width - inset, button.size().height - inset));
    } else if (!on) {
        badge::remove(button);
    }
}

void DigMap::showReset(bool open) {
    Button& button = ui.button("btn_reset");
    if (!open) {
        setButtonLook(button, timeFormatNumber(static_cast<double>(timeleft_)), 22, greyButton, false);
    } else {
        setButtonLook(button, tr("重置"), 24, resetButton, true);
    }
}

void DigMap::moveBy(Vec2 step) {
    const Vec2 top = cells_.topPos();
    // The lower bound is also the entrance's starting height, so the map cannot be dragged below
    // where it begins. std::clamp needs this bound to be no greater than the upper one.
    const double floor = kit.engine.stage.windowSize().height - entranceBelowTop;
    const Vec2 to{std::clamp(top.x + step.x, leftmost, rightmost),
                  std::clamp(top.y + step.y, floor, highest)};
    cells_.moveTo(to);
}

Callback DigMap::tapAt(Vec2 point) {
    // cellAt holds its result within the grid, so a point beyond the edge gives an edge cell; the
    // look-up that follows rejects cells without a node.
    const mining::CellPos cell = cells_.cellAt(ui.node("pnl_touch").toLocal(point));
    if (!cells_.lookOf(cell)) return {};
    return [this, cell] { miningNow(cell); };
}

void DigMap::miningNow(mining::CellPos cell) {
    if (cells_.lookOf(cell) != CellLook::Diggable || !canMining_) return;
    if (counts_.shovels <= 0) return toast(tr("矿工铲不足"));
    const int seconds = grid_->content(cell) != 0 ? 2 : 1;
    // Kept so that showing the screen again brings back the place of this dig.
    lastMinePos_ = cells_.topPos();
    // Blocks further digs and a reset until the animation has run its time.
    canMining_ = false;

    Sprite& item = *cells_.nodeOf(cell);
    // The block has to rise as well as the cell, because the cell's own order counts only among
    // its siblings; otherwise neighbouring blocks could cover the animation. Both go back to 0
    // when the time is up.
    item.parent()->setZOrder(1);
    item.setZOrder(1);
    Sprite& animation = item.add<Sprite>();
    animation.setTag(digAnimationTag);
    animation.setPosition({45, 45});
    animation.run(createAnimate(kit.engine.assets, digAnimation));
    Sprite& plate = animation.add<Sprite>(countdownPlate);
    plate.setPosition(animation.size().center() - Vec2(0, countdownDrop));
    // The text has room for one digit of seconds, which is enough for the 1 or 2 used here.
    auto& countdown = plate.add<Label>("00:0" + std::to_string(seconds), countdownStyle);
    countdown.setPosition(plate.size().center());
    // The ticker keeps its own count and only a weak hold on the label, as the node may go away
    // while the timer still runs.
    digTicker_ = every(1, [left = seconds, label = weakOf(countdown)]() mutable {
        left = std::max(0, left - 1);
        if (auto shown = label.lock()) shown->setText("00:0" + std::to_string(left));
    });
    // The request goes out even if the node is gone by then. The grid stays as it is until the
    // answer reaches dug.
    after(seconds, [this, cell, node = weakOf(item)] {
        digTicker_.cancel();
        canMining_ = true;
        if (auto dug = node.lock()) {
            dug->removeChildByTag(digAnimationTag);
            dug->setZOrder(0);
            if (dug->parent()) dug->parent()->setZOrder(0);
        }
        requestAlert<mining::DigCell>({cell.x, cell.y},
                                      [this, cell](const mining::DigCell& find) { dug(cell, find); });
    });
}

void DigMap::dug(mining::CellPos cell, const mining::DigCell& find) {
    if (find.itemid != 0 && find.count != 0) {
        toast(tr("{1} +{2}", game_.tables.getItemName(find.itemid), find.count));
        if (find.itemid == item::ironSand) counts_.ironSand += find.count;
        if (find.itemid == item::ore) counts_.ore += find.count;
        // Other finds get the toast only; just these two are added to the bag here.
        if (find.itemid == item::ironSand || find.itemid == item::ore)
            game_.items.addItem(find.itemid, find.count);
    }
    toast(tr("矿工铲 -1"));
    --counts_.shovels;
    reavealHeadRes();
    // The grid only ever raises a cell, so its state is already the higher of the old look and the new.
    for (const mining::CellPos risen : grid_->dig(cell))
        cells_.place(risen, lookOf(grid_->state(risen)), grid_->content(risen));
}

void DigMap::reset() {
    // A dig under way belongs to the map that it started on.
    if (!canMining_ || !ui.button("btn_reset").isEnabled()) return;
    requestAlert<mining::RefreshGem>({}, [this](const mining::RefreshGem& fresh) {
        // Stored first because initMapInfo reads it from the user. In the same way, timeleft_ is
        // set before showReset, which prints it.
        game_.user.mineInfo = fresh.cells;
        initMapInfo();
        timeleft_ = mining::resetSeconds;
        showReset(false);
    });
}

void DigMap::openAuto() {
    requestAlert<GemInfo>({}, [this](const GemInfo& mine) {
        addNewEffect(false);
        showDialog(route::MiningAuto{mine});
    });
}

void DigMap::tick() {
    // Nothing counts down or regrows while another screen is current; onShow sets the times and
    // counts afresh.
    if (!isCurrent()) return;
    if (timeleft_ > 0) {
        --timeleft_;
        showReset(false);
    } else if (timeleft_ == 0) {
        // The value -1 marks the change as done, so the button is opened once and not every
        // second. From 1, one tick shows zero and the next opens the button. autoLeft_ below works
        // the same way.
        timeleft_ = -1;
        showReset(true);
    }
    if (autoLeft_ > 0) {
        --autoLeft_;
        ui.node("pnl_auto").setVisible(true);
        ui.label("lbl_autoTime").setText(timeFormatNumber(static_cast<double>(autoLeft_)));
    } else if (autoLeft_ == 0) {
        autoLeft_ = -1;
        ui.node("pnl_auto").setVisible(false);
    }
    if (++refreshShovel_ < mining::shovelSeconds) return;
    // The count restarts even when the shovels are at their cap, so time spent at the cap is not
    // saved up for later.
    refreshShovel_ = 0;
    if (counts_.shovels >= maxshovelLimit_) return;
    ++counts_.shovels;
    reavealHeadRes();
}

} // namespace ember
