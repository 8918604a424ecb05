/*
 * Shows one piece with the stones and coins its next enhancement takes, and buys that enhancement
 * on request. Drawing and buying each work out the price anew through nextEnhancement, so both
 * follow the same rule. After a successful reply the costs are booked in the ledger, then store
 * hands the changed piece to the bag and redraws.
 */
#include "features/upgrades/equip_qianghua.h"

#include "features/upgrades/commands.h"

#include "contracts/campaign.h"
#include "contracts/game_parts.h"
#include "features/upgrades/upgrade_rules.h"
#include "kit/notices.h"
#include "kit/slots.h"
#include "kit/tooltips.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {

namespace {

constexpr Color spentColor{255, 255, 0}, khaki{240, 230, 140};

// The needed amount comes first: 3 needed with 10 held reads "3/10" in white. Holding exactly
// enough is white too.
void drawCost(Label& label, Amount needed, Amount held) {
    label.setText(toText(needed) + "/" + toText(held));
    label.setColor(held >= needed ? color::white : color::red);
}

} // namespace

EquipQianghua::EquipQianghua(GameParts& game)
    : PieceDialog(game, "res/ui/equip-qianghua.json", "helpQianghua") {
    onClick(
        "btn_enhance", [this] { enhance(); }, sound::none);
}

void EquipQianghua::redraw() {
    const Enhancement next = nextEnhancement(game_.tables, *piece_);
    game_.slots.setEquipImg(ui.panel("img_equip"), piece_, {.showLevel = false});
    game_.tooltips.showMainEquipDetails(ui.rich("pnl_main"), piece_);
    game_.tooltips.showAssEquipDetails(
        ui.rich("pnl_props"), piece_,
        {.suit = false, .artifact = false, .enhancementPreview = next.isAllowed});

    ui.node("pnl_cost").setVisible(next.isAllowed);
    ui.node("lbl_message").setVisible(!next.isAllowed);
    drawCost(ui.label("lbl_coins"), next.coins, game_.user.ucoin);
    drawCost(ui.label("lbl_stones"), next.stones, game_.items.getItemCount(item::stones));
    ui.button("btn_enhance")
        .setPicture(next.isAllowed ? "res/ui/button/btn_110.png" : "res/ui/button/btn_102_01.png");
}

void EquipQianghua::enhance() {
    const Enhancement next = nextEnhancement(game_.tables, *piece_);
    // The cap is tested first because a result that is not allowed also has zero stones, and would
    // otherwise get the message below.
    if (!next.isAllowed) return toast(tr("{1}级装备最高只能强化到+{2}", next.bracket, next.cap));
    if (next.stones == 0) return showMessageNode(ui.node("btn_enhance"), tr("当前装备无法强化"), khaki, 25);

    // `next` is captured by value, so the reply books the price reckoned at the request even if
    // another piece is shown by then.
    requestAlert<upgrades::Enhanced>(
        {piece_->eid},
        [this, next](const upgrades::Enhanced& enhanced) {
            toast(tr("强化成功！"));
            toast(tr("金币-") + toText(next.coins), spentColor);
            toast(tr("强化石-") + toText(next.stones), spentColor);
            game_.ledger.addUserJinghua(-next.stones);
            game_.ledger.addUserCoin(-next.coins);
            game_.ledger.loadUinfo();
            // store redraws from the coin and stone totals, so it follows the deductions.
            store(enhanced.equip);
            kit.sounds.playEffect(sound::upgraded);
            game_.services.get<CampaignService>().refreshtask();
        },
        refusal("强化失败： "));
}

} // namespace ember
