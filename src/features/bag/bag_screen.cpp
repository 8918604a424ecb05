/*
 * Shows the unworn pieces and the stacks in one grid, rebuilt from the item store only when it is
 * stale. A change of the store, of the filter's name or of the tab raises needRefresh_; refreshUI
 * lowers it, and only while the screen is current, so a hidden screen stays marked until it shows.
 * Every cell is drawn from itemList_, which must therefore match the grid's rows. The remaining
 * buttons lead to other dialogs, the furnace or a purchase of capacity.
 */
#include "features/bag/bag_screen.h"

#include "contracts/campaign.h"
#include "contracts/equipment.h"
#include "contracts/furnace.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/shell.h"
#include "features/bag/bag_sell_mul.h"
#include "features/bag/commands.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/gates.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr int largestCapacity = 250, placesPerPurchase = 10;

bool anyPiece(const EquipRecord&) {
    return true;
}

} // namespace

BagScreen::BagScreen(GameParts& game)
    : Screen(game.kit, "res/ui/bag.json"), game_(game), grid_(ui.list("scv_equipList")), filter_(anyPiece) {
    grid_.setModel(kit.engine.layouts.load("res/ui/bag-item.json"));
    onClick("btn_equip", [this] { doOpenNormal(true); });
    onClick("btn_item", [this] { showItemTab(); });
    onClick("btn_filter", [this] { showDialog(route::BattleSet{}); });
    onClick("btn_sellmul", [this] { showDialog(route::BagSellMul{}); });
    onClick("btn_ronglian", [this] { openFurnace(); });
    onClick("btn_buycap", [this] { offerCapacity(); });
    // The mark is set even while the screen is hidden; refreshSoon then does nothing and onShow
    // does the rebuilding.
    game.items.changed.connect(lifetime, [this] {
        needRefresh_ = true;
        refreshSoon();
    });
}

// Folds many changes into one rebuild: if a handler alters five stacks, the first change defers a
// refresh and the other four find isRefreshDue_ set.
void BagScreen::refreshSoon() {
    if (isRefreshDue_ || !isCurrent()) return;
    isRefreshDue_ = true;
    kit.engine.dispatcher.defer(lifetime, [this] {
        // Lowered before the rebuild, so that a change during it can schedule another.
        isRefreshDue_ = false;
        refreshUI();
    });
}

void BagScreen::refreshUI() {
    if (!needRefresh_ || !isCurrent()) return;
    needRefresh_ = false;
    // On the item tab the test fails for every piece, which leaves the stacks alone.
    itemList_ =
        bagEntries(game_.items, [this](const EquipRecord& piece) { return !itemsOnly_ && filter_(piece); });
    showFill(game_.user.bag);
    ui.node("lbl_empty").setVisible(itemList_.empty());
    grid_.setRows(itemList_.size(),
                  [this](Node& cell, std::size_t index) { fillCell(cell, itemList_[index]); });
}

// With keep, the counts at hand are good enough and the grid is redrawn at once. Otherwise the
// item counts are requested first, and the grid follows when the reply has been stored.
void BagScreen::doOpenNormal(bool keep) {
    setFilter(tr("所有装备"), anyPiece);
    if (keep) return refreshUI();
    requestAlert<ItemCounts>({}, [this](const ItemCounts& reply) {
        for (const auto& [itemid, count] : reply.counts) game_.items.setItemCount(itemid, count);
        // Forces the rebuild for the new counts, whatever the store has signalled.
        needRefresh_ = true;
        refreshUI();
    });
}

void BagScreen::showFiltered(const std::string& name, PieceTest filter) {
    setFilter(name, std::move(filter));
    refreshUI();
}

void BagScreen::showItemTab() {
    setTab(true);
    game_.services.get<BagService>().removeGuideIcon("item");
    refreshUI();
}

void BagScreen::setFilter(const std::string& name, PieceTest filter) {
    Label& label = ui.label("lbl_filtername");
    // The name stands for the filter, as two functions cannot be compared, so different filters
    // need different names. The |= keeps a staleness noted earlier that has not yet been worked
    // off.
    needRefresh_ |= label.text() != name;
    label.setText(name);
    filter_ = std::move(filter);
    setTab(false);
}

void BagScreen::setTab(bool itemsOnly) {
    // The exchange yields the former tab, so choosing the tab already shown does not make the grid
    // stale.
    needRefresh_ |= std::exchange(itemsOnly_, itemsOnly) != itemsOnly;
    ui.button("btn_equip").setSelected(!itemsOnly);
    ui.button("btn_item").setSelected(itemsOnly);
    ui.node("lbl_filtername").setVisible(!itemsOnly);
    ui.node("row_actions").setVisible(!itemsOnly);
    ui.node("items_back").setVisible(itemsOnly);
}

// A look at the first entry is enough, because bagEntries puts a guide's pieces ahead of
// everything. Gives null for an empty list or when a stack or an ordinary piece leads.
Node* BagScreen::getGuidingEquip() {
    const bool leads = !itemList_.empty() && itemList_.front().piece && itemList_.front().piece->isguiding;
    return leads ? &grid_.row(0) : nullptr;
}

void BagScreen::fillCell(Node& cell, const BagEntry& entry) {
    Panel& slot = Ui(cell).panel("item_img");
    Label& name = Ui(cell).label("lbl_name");
    if (!entry.piece) {
        game_.slots.setItemImg(slot, entry.itemid, game_.items.getItemCount(entry.itemid),
                               {.showName = false});
        name.setText(game_.tables.getItemName(entry.itemid));
        return onClick(cell, [this, itemid = entry.itemid] {
            showDialog(route::ItemDetail{itemid, route::ItemDetail::Source::Bag});
        });
    }
    game_.slots.setEquipImg(slot, entry.piece, {.compare = true, .markJob = true});
    name.setText(game_.tables.cfgEquip.checked(entry.piece->ceid)["ename"].text());
    name.setColor(starToColor(entry.piece->star));
    onClick(cell, [this, eid = entry.piece->eid] {
        // The grid may be older than the store.
        const Equip piece = game_.items.find(eid);
        // For a piece that has left the store no details open; the grid is brought up to date
        // instead, if it is marked stale.
        if (!piece) return refreshUI();
        showDialog(route::EquipDetail{.piece = piece, .onLock = {lifetime, [this] { refreshUI(); }}});
    });
}

// The item tab lists no pieces, so its own list cannot tell how full the bag is and the store is
// asked. The colour changes as soon as the bag is full, at 50/50 and not only beyond it.
void BagScreen::showFill(int capacity) {
    const int count = itemsOnly_ ? game_.items.bagNum() : static_cast<int>(itemList_.size());
    Label& label = ui.label("bag_capacity");
    label.setText(toText(count) + "/" + toText(capacity));
    label.setColor(count >= capacity ? Color{255, 106, 90} : color::white);
}

void BagScreen::openFurnace() {
    if (!game_.passes(gate::ronglian)) return;
    switchTo(route::EquipRonglian{});
    noteFurnaceFound(game_);
}

void BagScreen::offerCapacity() {
    // Whole purchases only: a capacity of 200 leaves 50 places, so 5 purchases, while 245 leaves
    // none. The max keeps a capacity above the largest from giving a negative number.
    const int left = std::max(0, largestCapacity - game_.user.bag) / placesPerPurchase;
    alertYesNo({.title = tr("购买背包"),
                .message = tr("购买一次可以增加10个背包空间，需要花费 100 钻石，您还可以购买 {1} 次", left),
                .onYes = [this] { buyCapacity(); }});
}

void BagScreen::buyCapacity() {
    requestAlert<bag::CapacityBought>({}, [this](const bag::CapacityBought& reply) {
        game_.services.get<CampaignService>().refreshtask();
        game_.ledger.loadUinfo();
        // Uses the capacity from the reply, so the label does not depend on when the reloaded user
        // data arrives.
        showFill(reply.capacity);
    });
}

// Does nothing unless the badge is up. It is removed before the guide is shown, so a later call
// stops at the check.
void noteFurnaceFound(GameParts& game) {
    constexpr const char* guide = "delequipnew";
    if (!game.services.get<HomeService>().checkGuideIcon(guide)) return;
    game.services.get<HomeService>().removeGuideIcon(guide);
    game.services.get<ShellService>().showGuide(guide);
}

} // namespace ember
