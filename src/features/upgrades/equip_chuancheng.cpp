/*
 * Shows a source piece and an optional target, with the attributes to be passed on and the price,
 * and asks the server for the inheritance. A tap on the target's slot closes the dialog and opens
 * the bag's picker for the source. The stored pieces and the coins change only after the server
 * has accepted.
 */
#include "features/upgrades/equip_chuancheng.h"

#include "features/upgrades/commands.h"

#include "contracts/bag.h"
#include "contracts/game_parts.h"
#include "contracts/guild.h"
#include "features/upgrades/upgrade_rules.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {

EquipChuancheng::EquipChuancheng(GameParts& game)
    : PieceDialog(game, "res/ui/equip-chuancheng.json", "helpChuancheng") {
    onClick("item_img_main", [this] {
        close();
        game_.services.get<BagService>().doOpenChuanchengEquip(piece_);
    });
    onClick(
        "btn_do", [this] { inherit(); }, sound::none);
    game.services.get<GuildService>().hasClub();
}

void EquipChuancheng::onShow(const route::EquipChuancheng& args) {
    // Set before showPiece(), so that any redraw from there sees the new pair.
    target_ = args.target;
    showPiece(args.source);
}

void EquipChuancheng::redraw() {
    game_.slots.setEquipImg(ui.panel("img_source"), piece_);
    game_.slots.setEquipImg(ui.panel("item_img_main"), target_);
    ui.label("lbl_props")
        .setText(piece_->isAdvEquip() ? tr("传承属性：{1}{2}", artifactLines(game_.tables, *piece_), "")
                                      : "");
    ui.label("lbl_coins")
        .setText(target_ ? tr("需要金币：{1} (当前拥有 {2})",
                              inheritanceCost(game_.tables, *piece_, *target_), game_.user.ucoin)
                         : tr("需要金币：--"));

    Node& glow = ui.node("img_glow");
    // Ends the earlier fade loop, so that repeated redraws do not stack several.
    glow.stopActions();
    glow.setVisible(target_ != nullptr);
    if (target_) glow.run(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
}

void EquipChuancheng::inherit() {
    if (!target_) {
        if (game_.user.isGuiding) close();
        return toast(tr("请选择要传承到哪件装备"));
    }
    // Worked out before the request, from the pieces as they are now; the answer replaces both.
    const Amount cost = inheritanceCost(game_.tables, *piece_, *target_);
    const auto closeIfShown = [this, source = piece_->eid] {
        // The dialog may show another source by the time the answer comes, and then it stays open.
        if (piece_->eid == source) close();
    };
    const auto onRefused = [closeIfShown, refused = refusal("传承失败： ")](const Reply& reply) {
        closeIfShown();
        refused(reply);
    };
    requestAlert<upgrades::Inherited>(
        {piece_->eid, target_->eid},
        [this, cost, closeIfShown](const upgrades::Inherited& inherited) {
            closeIfShown();
            toast(tr("传承成功！"));
            game_.items.updateEquip(inherited.source);
            game_.items.updateEquip(inherited.target);
            game_.ledger.addUserCoin(-cost);
            game_.ledger.loadUinfo();
            kit.sounds.playEffect(sound::upgraded);
        },
        onRefused);
}

} // namespace ember
