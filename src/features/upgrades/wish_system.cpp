/*
 * Raises the luck of a piece by blessing it, in an ordinary and an advanced form. redraw shows the
 * chance, the materials and, from a certain luck on, the advanced controls. Both buttons lead to
 * bless, which sends one of two commands and handles their replies alike: adjust the luck, deduct
 * the materials, then store the piece, which redraws the dialog.
 */
#include "features/upgrades/wish_system.h"

#include "features/upgrades/commands.h"

#include "contracts/game_parts.h"
#include "features/upgrades/upgrade_rules.h"
#include "kit/slots.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {

namespace {

// These thresholds steer the hints, the advanced controls and the upper limit. The hints and
// controls change at exactly the named value, so luck 5 already shows the advanced blessing.
constexpr int firstRiskyLuck = 2, firstAdvancedLuck = 5, topLuck = 9;
/// The item that the advanced blessing takes beside the oil.
constexpr int charm = 17;

struct Outcome {
    int result;
    int luckGained;
    const char* message;
};
// Keyed by the `outcome` number in the reply, not by position.
constexpr Outcome outcomes[] = {
    {1, 1, "祝福成功,幸运值加1"}, {2, 0, "祝福失败，幸运值不变"}, {3, -1, "祝福失败,幸运值减1"}};

const char* hintFor(int luck) {
    if (luck < firstRiskyLuck) return "祝福失败幸运值不会减少";
    return luck < firstAdvancedLuck ? "祝福失败幸运值减1" : "祝福失败幸运值减1,高级祝福失败幸运值不会减少";
}

} // namespace

WishSystem::WishSystem(GameParts& game) : PieceDialog(game, "res/ui/wish_system.json") {
    onClick("btn_bless", [this] { bless(false); });
    onClick("btn_advanced", [this] { bless(true); });
}

void WishSystem::redraw() {
    const int luck = piece_->luck;
    game_.slots.setEquipImg(ui.panel("img_equip"), piece_);
    ui.label("lbl_name").setText(getEquipName(game_.tables, *piece_));
    ui.label("lbl_name").setColor(starToColor(piece_->star));
    ui.label("lbl_luck").setText(tr("幸运值：{1}", luck));
    // Luck 3 of 9 fills a third of the bar; the cast-free 100.0 keeps the division from being
    // whole.
    ui.progress("bar_luck").setPercent(100.0 * luck / topLuck);
    ui.label("lbl_chance").setText(toText(blessingChance(luck)) + "%");
    ui.label("lbl_hint").setText(tr(hintFor(luck)));
    ui.node("pnl_charm").setVisible(luck >= firstAdvancedLuck);
    ui.node("btn_advanced").setVisible(luck >= firstAdvancedLuck);

    // One amount serves both materials, the oil and the charm.
    const Amount needed = blessingCost(*piece_);
    for (const auto& [label, itemid] : {std::pair("lbl_oil", item::blessingOil), {"lbl_charm", charm}}) {
        const Amount held = game_.items.getItemCount(itemid);
        // The held amount comes first here, so 5 held with 2 needed reads "5/2".
        ui.label(label).setText(toText(held) + "/" + toText(needed));
        ui.label(label).setColor(held >= needed ? color::green : color::red);
    }
}

void WishSystem::bless(bool advanced) {
    // Stops at the top before any request is sent, so no materials are spent there.
    if (piece_->luck >= topLuck) return toast(tr("幸运值到达上限"));
    requestAs<upgrades::Blessing>(
        advanced ? "upLuckH" : "upLuck", {piece_->eid},
        [this, advanced, asked = piece_](const upgrades::Blessing& blessing) {
            // The record is fetched again at the reply, since the bag may have replaced the one
            // that was asked about.
            const Equip piece = latest(asked);
            const auto* outcome = std::ranges::find(outcomes, blessing.outcome, &Outcome::result);
            // An outcome that is not in the table leaves the luck alone and shows no message.
            if (outcome != std::end(outcomes)) {
                // Luck stays within 0 to 9: a loss at 0 leaves 0.
                piece->luck = std::clamp(piece->luck + outcome->luckGained, 0, topLuck);
                toast(tr(outcome->message));
            }
            // The cost depends on the piece's level and not on its luck, so changing the luck
            // first does not alter it.
            game_.items.reduceItem(item::blessingOil, blessingCost(*piece));
            if (advanced) game_.items.reduceItem(charm, blessingCost(*piece));
            // Comes last, so that the redraw shows the reduced counts.
            store(piece);
        },
        {Loading::AtOnce});
}

} // namespace ember
