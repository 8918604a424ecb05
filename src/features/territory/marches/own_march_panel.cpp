#include "features/territory/marches/own_march_panel.h"

#include "contracts/contract.h"
#include "contracts/game_parts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "features/territory/map/world_map.h"
#include "features/territory/marches/commands.h"
#include "features/territory/marches/route_book.h"
#include "kit/time_format.h"

namespace ember::territory {
namespace {

/// The own marches are read again after this many seconds of the map.
constexpr int readEvery = 35;
constexpr double rowTextSize = 20;
constexpr Color oddNumber{255, 140, 0}, evenNumber{0, 255, 255}, place{199, 184, 170};
constexpr const char* openPicture = "res/ui/button2/btn_99_1.png";
constexpr const char* closedPicture = "res/ui/button2/btn_99.png";
constexpr const char* goPicture = "res/ui/button2/btn_98.png";

std::string placeText(const Lang& tr, const OwnMarch& march) {
    return tr(marchKindOf(march.movetype).label) + tr("X:{1} Y:{2}", march.tx, march.ty);
}

std::string timeText(const OwnMarch& march, Amount left) {
    return marchKindOf(march.movetype).countsDown ? timeFormatNumber(static_cast<double>(left)) : "";
}

} // namespace

OwnMarchPanel::OwnMarchPanel(WorldMap& map) : Component(map.game().kit), map_(map) {
    Ui& ui = map_.layout();
    ui.node("img_march").setVisible(false);
    ui.node("pnl_marchmain").setVisible(false);
    onClick(ui.node("btn_manageMain"), [this] { toggleList(); });
    onClick(ui.node("img_march"), [this] { toggleList(); });
    map.game().services.get<MarchState>().panel = this;
}

OwnMarchPanel::~OwnMarchPanel() {
    if (auto& state = map_.game().services.get<MarchState>(); state.panel == this) state.panel = nullptr;
}

void OwnMarchPanel::onShow(const route::ThroneMap& args, bool /*first*/) {
    sinceRead_ = 0;
    if (map_.isLoaded()) return draw(args.marches);
    pending_ = args.marches;
}

void OwnMarchPanel::onFirstLoad() {
    draw(std::exchange(pending_, {}));
}

void OwnMarchPanel::onTick() {
    if (++sinceRead_ > readEvery) refresh(Loading::Never);
}

void OwnMarchPanel::refresh(Loading loading) {
    sinceRead_ = 0;
    request<OwnMarches>({}, [this](const OwnMarches& own) { draw(own.marches); },
                        {.loading = loading, .onRefused = unmentioned});
}

void OwnMarchPanel::draw(std::vector<OwnMarch> marches) {
    Ui& ui = map_.layout();
    mainCountdown_.cancel();
    if (marches.empty()) {
        clearRows();
        ui.node("img_march").setVisible(false);
        ui.node("pnl_marchmain").setVisible(false);
        return;
    }
    showListState();
    ui.node("img_march").setVisible(true);
    showMainRow(marches.front());
    buildRows(std::move(marches));
}

void OwnMarchPanel::showMainRow(const OwnMarch& first) {
    Ui& ui = map_.layout();
    ui.label("lbl_xymian")
        .setText(tr(marchKindOf(first.movetype).label) + tr(" X:{1} Y:{2}", first.tx, first.ty));
    ui.label("lbl_timemain").setText(timeText(first, first.tsleft));
    auto left = std::make_shared<Amount>(first.tsleft);
    mainCountdown_ = every(1, [this, left, first] {
        *left = std::max<Amount>(0, *left - 1);
        map_.layout().label("lbl_timemain").setText(timeText(first, *left));
        if (*left > 0) return;
        mainCountdown_.cancel();
        after(0, [this] { refresh(); });
    });
}

void OwnMarchPanel::buildRows(std::vector<OwnMarch> marches) {
    sortForPanel(marches);
    clearRows();
    auto& list = map_.layout().node("pnl_marchmain");
    const double height = std::max(shortestList, rowHeight * static_cast<double>(marches.size()));
    list.setSize({rowWidth, height});
    for (std::size_t index = 0; index < marches.size(); ++index) {
        const double top = height - rowHeight * static_cast<double>(index + 1);
        rows_.push_back(makeRow(static_cast<int>(index) + 1, marches[index], top));
    }
}

OwnMarchPanel::Row OwnMarchPanel::makeRow(int index, const OwnMarch& march, double bottom) {
    auto& list = map_.layout().node("pnl_marchmain");
    auto row = std::make_shared<Node>(kit.stage);
    row->setSize({rowWidth, rowHeight});
    row->setPosition({0, bottom});
    list.attach(row);
    const Color numberColour = index % 2 == 1 ? oddNumber : evenNumber;
    auto& number =
        row->add<Label>(toText(index) + ".", TextStyle{.size = rowTextSize, .color = numberColour});
    number.setAnchor({0, 0.5});
    number.setPosition({4, rowHeight / 2});
    auto& where = row->add<Label>(placeText(tr, march), TextStyle{.size = rowTextSize, .color = place});
    where.setAnchor({0, 0.5});
    where.setPosition({40, rowHeight / 2});
    auto& time =
        row->add<Label>(timeText(march, march.tsleft), TextStyle{.size = rowTextSize, .color = color::gold});
    time.setAnchor({1, 0.5});
    time.setPosition({rowWidth - 48, rowHeight / 2});
    auto& go = row->add<Button>(goPicture);
    go.setName("btn_gomarch");
    go.setAnchor({1, 0.5});
    go.setPosition({rowWidth, rowHeight / 2});
    onClick(go, [this, target = CellPos{march.tx, march.ty}] {
        if (map_.isPlacing()) return toast(tr("请先建造雕塑或者取消建造"));
        map_.removeParent();
        map_.moveToPos(target);
    });

    auto left = std::make_shared<Amount>(march.tsleft);
    const Weak<Node> rowHandle = row, timeHandle = weakOf(static_cast<Node&>(time));
    Timer countdown = every(1, [this, left, march, rowHandle, timeHandle] {
        *left = std::max<Amount>(0, *left - 1);
        if (const auto shown = timeHandle.lock()) static_cast<Label&>(*shown).setText(timeText(march, *left));
        if (*left > 0) return;
        after(0, [rowHandle] {
            if (const auto gone = rowHandle.lock()) gone->removeFromParent();
        });
    });
    return {row, timeHandle, countdown};
}

void OwnMarchPanel::clearRows() {
    for (Row& row : rows_) {
        row.countdown.cancel();
        row.node->removeFromParent();
    }
    rows_.clear();
}

void OwnMarchPanel::toggleList() {
    listOpen_ = !listOpen_;
    showListState();
}

void OwnMarchPanel::showListState() {
    Ui& ui = map_.layout();
    ui.node("pnl_marchmain").setVisible(listOpen_);
    ui.button("btn_manageMain").setPicture(listOpen_ ? openPicture : closedPicture);
}

} // namespace ember::territory
