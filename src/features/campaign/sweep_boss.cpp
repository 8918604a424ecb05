/*
 * Sweeps the boss named by the route and draws itself anew after each sweep. The offer picks the
 * way there: a free use sweeps at once, a paid one is bought first, and the ticket button goes
 * past the offer altogether. All three ways meet in one sweep request, whose reply books the use,
 * credits the prize and works out the next offer.
 */
#include "features/campaign/sweep_boss.h"

#include "battle/fight_log.h"
#include "contracts/activities.h"
#include "contracts/game_parts.h"
#include "features/campaign/commands.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/ledger.h"
#include "model/use_item.h"
#include "model/user.h"

namespace ember {

SweepBoss::SweepBoss(GameParts& game) : Dialog(game.kit, "res/ui/sweep_boss.json"), game_(game) {
    onClick("btn_ok", [this] { acceptOffer(); });
    onClick("btn_ticket", [this] { useTicket(); });
}

void SweepBoss::onShow(const route::SweepBoss& args) {
    shown_ = args;
    loadInfo();
}

void SweepBoss::loadInfo() {
    const Value& boss = game_.tables.cfgBoss.checked(shown_.mapid);
    ui.label("lbl_intro").setText(tr("扫荡 Lv.{1} {2} 你可以获得以下物品", boss["lv"], boss["name"]));
    ui.label("lbl_coin").setText(boss["coin"].text());
    ui.label("lbl_stones").setText(boss["s1count"].text());
    ui.label("lbl_tickets").setText(toText(game_.items.getItemCount(item::sweepTicket)));

    offer_ = bossSweepOffer(game_.tables, game_.user);
    showOffer(ui, tr, offer_, {tr("扫荡"), tr("扫荡"), tr("充值")});
    // For the other kinds the terms stay as showOffer left them.
    if (offer_.kind != Offer::Kind::Free) return;
    ui.label("lbl_terms").setText(tr("剩余免费{1}次", game_.user.pvb));
    ui.node("lbl_terms").setVisible(true);
}

void SweepBoss::acceptOffer() {
    switch (offer_.kind) {
    case Offer::Kind::Free: return sweep(shown_, false);
    case Offer::Kind::Paid: return buyMopNum();
    case Offer::Kind::UsedUp: return toast(tr("次数已用完"));
    case Offer::Kind::NeedsVip: close(); return showDialog(route::Charge{});
    }
}

void SweepBoss::buyMopNum() {
    // The target is copied at the tap, so the purchase goes to that boss even if shown_ has
    // changed by the time the reply comes.
    requestAlert<BuySweep>({}, [this, target = shown_](const BuySweep&) {
        // Counted before the sweep, so that the offer worked out afterwards already knows of this
        // purchase.
        ++game_.user.pvbbuy;
        sweep(target, true);
    });
}

void SweepBoss::useTicket() {
    requestAlert<UseItem>({item::sweepTicket}, [this, target = shown_](const auto&) {
        // The ticket turns into one more free use, which is why the sweep below counts as not
        // bought and is booked through spendSweep.
        ++game_.user.pvb;
        toast(tr("使用成功"));
        game_.items.reduceItem(item::sweepTicket, 1);
        sweep(target, false);
    });
}

void SweepBoss::sweep(const route::SweepBoss& target, bool wasBought) {
    requestAlert<battle::BossSweep>({target.mapid}, [this, wasBought](const auto& sweep) {
        const battle::Prize& prize = sweep.prize;
        game_.services.get<CampaignService>().refreshtask();
        wasBought ? game_.ledger.loadUinfo() : game_.user.spendSweep();
        toast(tr("获得金币x{1},强化石x{2}", prize.coin, prize.jinghua));
        game_.ledger.addUserCoin(prize.coin);
        game_.ledger.addUserJinghua(prize.jinghua);
        // This comes last, so that the offer is worked out after the use has been booked.
        loadInfo();
    });
}

} // namespace ember
