/*
 * Offers the gems and merges ore into them, in two dialogs with different layouts that share
 * gemOffers and GemMixer. A press on a row sends its kind through the mixer, which books the
 * answer and reports the ore spent. MiningMerge then also corrects the dig map's own count, while
 * MiningCompound redraws the small mine's ore when it closes.
 */
#include "features/mining/gem_merge.h"

#include "contracts/game_parts.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "features/mining/commands.h"
#include "features/mining/dig_map.h"
#include "features/mining/mine_rules.h"
#include "features/mining/small_mine.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"

namespace ember::mining {

std::vector<GemOffer> gemOffers(const ConfigData& tables) {
    std::vector<GemOffer> offers;
    for (int kind = 1; kind <= 6; ++kind) {
        // The item rows are found by kind: kind 3 reads row 301.
        const Value& row = tables.cfgItem.checked(kind * 100 + 1);
        offers.push_back(
            {kind, row["name"].text(), row["desc"].text(), "res/item/" + row["picindex"].text() + ".png"});
    }
    return offers;
}

void GemMixer::mix(int kind, std::function<void(Amount)> onMixed) {
    requestAlert<MixGem>({kind}, [this, onMixed = std::move(onMixed)](const MixGem& made) {
        // The ore leaves the bag before onMixed runs, because the dialogs' callbacks read the bag
        // to redraw their totals. Called earlier, they would show the old amount.
        game_.items.reduceItem(item::ore, made.oreSpent);
        if (onMixed) onMixed(made.oreSpent);
        game_.ledger.addItemArr({{made.itemid, made.count}});
    });
}

} // namespace ember::mining

namespace ember {

MiningMerge::MiningMerge(GameParts& game)
    : Dialog(game.kit, "res/ui/mining_hecheng.json"), game_(game), mixer_(game) {
    ui.list("mine_list").setModel(kit.engine.layouts.load("res/ui/hecheng-item.json"));
}

void MiningMerge::onShow(const route::MiningMerge&) {
    showOre();
    const auto offers = mining::gemOffers(game_.tables);
    // The row builder holds its own copy of the offers, since the local list ends with this call.
    ui.list("mine_list").setRows(offers.size(), [this, offers](Node& row, std::size_t index) {
        const Ui cells(row);
        const mining::GemOffer& offer = offers[index];
        cells.label("lbl_name").setText(offer.name);
        cells.label("lbl_cost").setText(tr("需要矿石:{1}", mining::oreForGem));
        cells.label("lbl_skill").setText(offer.desc);
        cells.image("img_gem").setPicture(offer.picture);
        // The click keeps the kind by value, so it does not depend on the offer's reference, which
        // ends with the row builder's call.
        onClick(cells.node("btn_hecheng"),
                [this, kind = offer.kind] { mixer_.mix(kind, [this](Amount spent) { mixed(spent); }); });
    });
}

void MiningMerge::showOre() {
    ui.label("lbl_num").setText(tr("我的矿石:{1}", game_.items.getItemCount(item::ore)));
}

void MiningMerge::mixed(Amount oreSpent) {
    // Only a dig map shown in this entry has counts to change.
    if (DigMap* map = kit.screens.find<DigMap>(); map && map->hasCounts()) {
        // The map's count is separate from the bag, which the mixer has already reduced, so the
        // same ore is taken off here too.
        map->counts().ore -= oreSpent;
        map->reavealHeadRes();
    }
    showOre();
}

MiningCompound::MiningCompound(GameParts& game)
    : Dialog(game.kit, "res/ui/pvp-rank.json"), game_(game), mixer_(game) {
    ui.list("pvp_rank_list").setModel(kit.engine.layouts.load("res/ui/mining_item.json"));
}

void MiningCompound::onShow(const route::MiningCompound&) {
    ui.label("lbl_title").setText(tr("宝石合成"));
    showOre();
    const auto offers = mining::gemOffers(game_.tables);
    ui.list("pvp_rank_list").setRows(offers.size(), [this, offers](Node& row, std::size_t index) {
        const Ui cells(row);
        const mining::GemOffer& offer = offers[index];
        cells.label("lbl_gemName").setText(offer.name);
        cells.label("lbl_gemCost").setText(tr("需要矿石:{1}", mining::oreForGem));
        cells.label("lbl_gemPro").setText(offer.desc);
        cells.image("Img_gem").setPicture(offer.picture);
        onClick(cells.node("btn_gem"),
                [this, kind = offer.kind] { mixer_.mix(kind, [this](Amount) { showOre(); }); });
    });
    // Brings the list back to its first gem at each showing.
    ui.list("pvp_rank_list").scrollToTop();
}

void MiningCompound::showOre() {
    ui.label("Label_30").setText(tr("当前矿石:{1}个", game_.items.getItemCount(item::ore)));
}

void MiningCompound::close() {
    Dialog::close();
    // The small mine may not be there, so the pointer is tested before its ore is redrawn.
    if (SmallMineScreen* mine = kit.screens.find<SmallMineScreen>()) mine->showOreHeld();
}

} // namespace ember
