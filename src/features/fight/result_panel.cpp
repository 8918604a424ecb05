/*
 * Shows how a fight ended by switching the parts of one prebuilt panel on and off. The panel
 * starts hidden, and a tap anywhere on it goes to the owner, who decides when to hide it.
 */
#include "features/fight/result_panel.h"

#include "battle/prize_panel.h"

namespace ember {

using namespace battle;

ResultPanel::ResultPanel(Kit& shared, const ConfigData& tables, Callback onTap)
    : View(shared, "res/ui/battle_result.json"), tables_(tables) {
    onClick(root(), std::move(onTap));
    hide();
}

void ResultPanel::present(BattleType type, const ResultData& data) {
    const bool won = data.result == BattleResult::Win;
    const bool lost = data.result == BattleResult::Lost;
    const bool drawn = data.result == BattleResult::Draw;
    const bool rewardsLoser = type == BattleType::Pvp || type == BattleType::CbPvp;
    // A win shows its prize unless it was a replay. A loss shows one only in Pvp and CbPvp, and a
    // draw never does.
    const bool showsPrize = won ? !isReplay(type) : lost && rewardsLoser;

    ui.node("Image_win").setVisible(won);
    ui.node("Image_lose").setVisible(lost);
    ui.node("Image_draw").setVisible(drawn);
    ui.node("Image_finish").setVisible(!won && !lost && !drawn);
    Image& advice = ui.image("Image_lose_try");
    // Advice appears after a draw, or after a loss that brings no prize.
    advice.setVisible(drawn || (lost && !rewardsLoser));
    advice.setPicture(numbered("res/ui/images2/img_%d.png", kit.engine.random.between(97, 98)));
    ui.node("pnl_prize").setVisible(showsPrize);
    if (showsPrize) showPrize(tables_, data.prize, ui.node("Panel_prize"));

    Node& banner = ui.node("pnl_banner");
    // Stops a pop-in still running from an earlier result, which would compete with the new one
    // over the scale.
    banner.stopActions();
    banner.setScale(0.4);
    banner.run(act::scaleTo(0.35, 1, ease::backOut));
    root().setVisible(true);
}

} // namespace ember
