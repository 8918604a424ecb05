/*
 * Summons a boss, plays back a list of hits one per second and books the spoils at the end.
 * `summon` stores the spoils from the reply and then asks for the hits; `fight` loads them, `tick`
 * applies them and `endFight` books. `spoils_` also marks a summons in progress: while it is
 * filled, neither a new showing nor a failed request frees the summon button, and `endFight`
 * empties it.
 */
#include "features/activities/festival/spirit_boss.h"

#include "features/activities/festival/commands.h"
#include "features/activities/festival/rules.h"

#include "contracts/game_parts.h"
#include "core/scheduler.h"
#include "kit/notices.h"
#include "model/colors.h"
#include "model/ledger.h"

namespace ember {

SpiritBoss::SpiritBoss(GameParts& game) : Dialog(game.kit, "res/ui/activity16.json"), game_(game) {
    onClick("btn_cancel", [this] { close(); });
    onClick("btn_charge", [this] {
        showDialog(route::Charge{});
        close();
    });
    onClick("btn_summon", [this] { summon(); });
    ui.node("lbl_idle").setVisible(true);
    ui.node("pnl_fight").setVisible(false);
    // The timer is set up once, here, and runs apart from any fight; `tick` returns at once unless
    // `fighting_` is set.
    scheduleNode(root(), 1, [this] { tick(); });
}

void SpiritBoss::onShow(const route::Activity16&) {
    // Only a summons under way keeps the button off; one that failed has let go of it.
    if (!spoils_) ui.button("btn_summon").setEnabled(true);
    // Runs on each showing and again after a summons, so that the candies and the number of
    // summons on display take in the latest one.
    loadState();
}

void SpiritBoss::loadState() {
    request<festival::SpiritState>({}, [this](const festival::SpiritState& state) {
        ui.label("lbl_candies").setText(toText(state.candies));
        ui.label("lbl_cost").setText(tr("召唤需消耗10糖果，本次保底收益为{1}声望", state.reputation));
        ui.label("lbl_note").setText(state.note);
        ui.label("lbl_summons").setText(tr("召唤魔灵次数：{1}", state.summons));
    });
}

void SpiritBoss::summon() {
    Button& button = ui.button("btn_summon");
    button.setEnabled(false);
    const auto unblock = [this] {
        if (!spoils_) ui.button("btn_summon").setEnabled(true);
    };
    request<festival::SummonSpirit>({},
                                    [this](const festival::SummonSpirit& summoned) {
                                        // Must be stored before the hits are asked for, because
                                        // `endFight` books whatever `spoils_` holds, even when no
                                        // hits arrive.
                                        spoils_ = Spoils{summoned.first, summoned.second};
                                        loadState();
                                        // The spoils are the player's already: a fight that cannot be shown
                                        // ends at once and books them.
                                        request<festival::SpiritHits>(
                                            {},
                                            [this](const festival::SpiritHits& reply) { fight(reply.hits); },
                                            {.onUnanswered = [this] { endFight(); }});
                                    },
                                    {.onRefused =
                                         [this, unblock](const Reply& refusal) {
                                             unblock();
                                             toast(refusal.message());
                                         },
                                     .onUnanswered = unblock});
}

// Starts over with full health and the first hit. An empty list is accepted: the next tick finds
// no hit left and ends the fight.
void SpiritBoss::fight(const std::vector<double>& hits) {
    hits_ = hits;
    nextHit_ = 0;
    health_ = festival::spiritHealth;
    fighting_ = true;
    ui.node("pnl_fight").setVisible(true);
    ui.node("lbl_idle").setVisible(false);
    showHealth();
}

void SpiritBoss::tick() {
    if (!fighting_) return;
    if (health_ > 0 && nextHit_ < hits_.size()) {
        // Hits of 4000, 3500 and 3000 take the health from 10000 to 6000, 2500 and -500, so the
        // third tick ends the fight. The last hit is not critical, as it must exceed 3000.
        const double hit = hits_[nextHit_++];
        health_ -= hit;
        Node& life = ui.node("lbl_life");
        if (hit > festival::criticalHit) showMessageNode(life, tr("致命一击(*.*)3"), color::yellow);
        showHealth();
    }
    // A fight whose hits run out before the spirit falls ends all the same.
    if (health_ <= 0 || nextHit_ >= hits_.size()) endFight();
}

void SpiritBoss::showHealth() {
    // The last hit may push `health_` below zero, so the display stops at 0. Dividing by 100 turns
    // 10000 points into percent: 2500 left fills 25.
    const double left = std::max(health_, 0.0);
    ui.label("lbl_life").setText(tr("生命值{1}", left));
    ui.progress("bar_hp").setPercent(left / 100);
    ui.label("lbl_hp").setText(toText(left) + "/" + toText(festival::spiritHealth));
}

void SpiritBoss::endFight() {
    fighting_ = false;
    hits_.clear();
    // The exchange empties `spoils_` as it reads it, so another call books nothing more, and the
    // button freed below agrees with the empty marker.
    if (const auto spoils = std::exchange(spoils_, std::nullopt)) {
        game_.ledger.addItemArr(bookable(game_.tables, spoils->first));
        game_.ledger.addItemArr(bookable(game_.tables, spoils->second));
    }
    ui.node("lbl_idle").setVisible(true);
    ui.node("pnl_fight").setVisible(false);
    ui.button("btn_summon").setEnabled(true);
}

} // namespace ember
