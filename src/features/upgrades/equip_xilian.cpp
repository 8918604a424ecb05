/*
 * Sends one piece to be rerolled or refined and shows what comes back. Both requests end in
 * takeResult, which announces extra points and stores the piece, and store redraws the dialog.
 */
#include "features/upgrades/equip_xilian.h"

#include "features/upgrades/commands.h"

#include "contracts/game_parts.h"
#include "kit/slots.h"
#include "kit/tooltips.h"
#include "model/ledger.h"

namespace ember {

EquipXilian::EquipXilian(GameParts& game) : PieceDialog(game, "res/ui/equip-xilian.json", "helpXilian") {
    onClick(
        "btn_reroll", [this] { reroll(); }, sound::none);
}

void EquipXilian::redraw() {
    game_.slots.setEquipImg(ui.panel("img_equip"), piece_);
    game_.tooltips.showEquipDetails(ui.rich("pnl_props"), piece_, {.suit = false, .artifact = false});
}

void EquipXilian::reroll() {
    requestAlert<Rerolled>(
        {piece_->eid},
        [this](const Rerolled& rerolled) {
            kit.sounds.playEffect(sound::upgraded);
            takeResult(rerolled.piece, rerolled.extraPoints);
        },
        refusal("洗练失败： "));
}

// Being public, it can be called before any piece was shown, hence the check. Unlike reroll, it
// reloads the user's info on success, and a refusal is toasted without a sound.
void EquipXilian::refine() {
    if (!piece_) return;
    requestAlert<upgrades::Refined>(
        {piece_->eid},
        [this](const upgrades::Refined& refined) {
            takeResult(refined.piece, refined.extraPoints);
            game_.ledger.loadUinfo();
        },
        [this](const Reply& reply) { toast(tr("精炼失败： ") + reply.message()); });
}

void EquipXilian::takeResult(const Equip& piece, Amount extraPoints) {
    // Zero extra points is an ordinary result and goes without a toast.
    if (extraPoints > 0) toast(tr("额外获得 {1} 点属性！", extraPoints));
    store(piece);
}

} // namespace ember
