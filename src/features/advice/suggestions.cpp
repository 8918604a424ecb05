/*
 * Offers the player the improvements that are possible at the moment. Each showing computes the
 * Prospects afresh, keeps the table entries whose flag is set, and builds a row for each. A row's
 * button closes the dialog and runs the entry's errand. The table ties the three together, so a
 * new suggestion needs a flag, an errand and an entry.
 */
#include "features/advice/suggestions.h"

#include "contracts/game_parts.h"
#include "features/advice/prospects.h"
#include "kit/list_fit.h"
#include "model/config_data.h"
#include "model/party.h"

namespace ember {
namespace {

struct Suggestion {
    const char* head;
    const char* tip;
    const char* button;
    /// The item whose picture stands for it.
    int emblem;
    // Names the flag in Prospects that decides whether the entry is listed.
    bool Prospects::*isOpen;
    Errand errand;
};

// Used here for their pictures alone; by the numbering in largestGemStack, 203 is a gem of class 2
// and level 3.
constexpr int firstGem = 101, finerGem = 203;

// The rows appear in this order, as nothing sorts them later. The entry tied to buy is listed at
// every showing, so the list does not come out empty.
constexpr Suggestion suggestions[] = {
    {"合成神器", "您拥有足够多的神器碎片可以合成神器", "合成", item::artifactFragment,
     &Prospects::combineArtifact, &Errands::openItems},
    {"打造神器", "您拥有足够的材料去打造神器", "去打造", item::smallHammer, &Prospects::forgeArtifact,
     &Errands::forge},
    {"勋章祈祷", "使用勋章牌为佣兵获得魂石", "勋章祈祷", item::medalToken, &Prospects::pray,
     &Errands::prayForMedals},
    {"熔炼装备", "熔炼装备可以获得新装备，还有可能获得神器", "熔炼", item::ore, &Prospects::smelt,
     &Errands::smelt},
    {"激活神器属性", "强化全身装备激活神器属性能获得神器的强大能力", "去激活", item::stones,
     &Prospects::activateArtifact, &Errands::openCharacter},
    {"升级神器", "高星级的神器有更强的神器属性", "去升级", item::artifactFragment,
     &Prospects::upgradeArtifact, &Errands::openCharacter},
    {"坐骑进阶", "进阶坐骑可以带来巨大的属性加成", "进阶", item::mountStone, &Prospects::advanceMount,
     &Errands::advanceMount},
    {"装备强化", "强化后的装备更加强力 ", "去强化", item::stones, &Prospects::enhance,
     &Errands::openCharacter},
    {"合成勋章光环", "拥有足够的魂石碎片可以为佣兵合成最需要的光环", "合成", item::partnerFragment,
     &Prospects::combineAura, &Errands::combineAura},
    {"升级勋章和光环", "勋章可以吞噬掉多余的魂石后得到提升", "去提升", item::medalToken,
     &Prospects::upgradeMedals, &Errands::openPartners},
    {"镶嵌宝石", "给装备上镶嵌宝石获得额外的属性", "镶嵌", firstGem, &Prospects::socketGems,
     &Errands::findGems},
    {"升级宝石", "更高级的宝石带来更多的额外属性", "去升级", finerGem, &Prospects::mergeGems,
     &Errands::mergeGems},
    {"购买装备", "商城中可能刷新出强大的装备", "去购买", item::coins, &Prospects::buy, &Errands::browseShop},
    {"打造套装", "套装拥有强大的套装属性", "去打造", item::redFragment, &Prospects::forgeSuit,
     &Errands::forgeSuit},
};

} // namespace

Suggestions::Suggestions(GameParts& game)
    : Dialog(game.kit, "res/ui/helper_up.json"), game_(game), errands_(game) {
    ui.list("lv_suggestions").setModel(kit.engine.layouts.load("res/ui/helpup_item.json"));
}

void Suggestions::onShow(const route::HelperUp&) {
    // A snapshot: what the player gains or spends while the dialog is open changes the list only
    // at the next showing.
    const auto prospects = Prospects::of(game_.party);
    std::vector<Suggestion> open;
    for (const Suggestion& each : suggestions) {
        if (prospects.*each.isOpen) open.push_back(each);
    }
    // The rows keep their own copy of open, which outlasts this call.
    ui.list("lv_suggestions").setRows(open.size(), [this, open](Node& node, std::size_t index) {
        const Ui row(node);
        const Suggestion& suggestion = open[index];
        row.image("img_emblem").setPicture(game_.tables.itemPicture(suggestion.emblem));
        row.label("lbl_head").setText(tr(suggestion.head));
        row.label("lbl_tip").setText(tr(suggestion.tip));
        row.button("btn_go").setTitle(tr(suggestion.button));
        // The errand is copied out, so the tap does not depend on the reference to the row's
        // suggestion.
        onClick(row.node("btn_go"), [this, errand = suggestion.errand] {
            close();
            (errands_.*errand)();
        });
    });
    constexpr double mostHigh = 660;
    // Comes after setRows, because the panel is fitted to the rows just set, up to a height of
    // 660.
    fitToRows(ui.node("pnl_suggestions"), ui.list("lv_suggestions"), mostHigh);
}

} // namespace ember
