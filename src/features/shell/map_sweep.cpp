/*
 * Sweeps the boss of a map, at once when the player has sweeps left, otherwise after buying one or
 * using a ticket. Both detours raise the count first and then join the same sweep, which books the
 * prize, spends one and lists the gains in a dialog. The signal countChanged follows each change
 * of the count, so that the owner can redraw it.
 */
#include "features/shell/map_sweep.h"

#include "battle/fight_log.h"
#include "contracts/campaign.h"
#include "contracts/fight.h"
#include "contracts/shell.h"
#include "features/shell/commands.h"
#include "kit/sweep_purchase.h"
#include "model/commands.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/use_item.h"
#include "model/user.h"

namespace ember {

void MapSweep::start(int map) {
    game_.user.pvb > 0 ? sweep(map) : offerPurchase(map);
}

void MapSweep::offerPurchase(int map) {
    Question question =
        sweepPurchaseQuestion(game_.tables, game_.user, color::tlGrey, [this, map] { buyMopNum(map); });
    // Without a ticket the player can only buy or decline. With one, the closing answer is renamed
    // and uses the ticket instead.
    if (game_.items.getItemCount(item::sweepTicket) <= 0) return alertYesNo(std::move(question));

    question.closeText = tr("使用扫荡券");
    question.onClose = [this, map] { useTicket(map); };
    kit.alerts.yesnook(lifetime, std::move(question));
}

void MapSweep::buyMopNum(int map) {
    requestAlert<BuySweep>({}, [this, map](const BuySweep& reply) {
        // The reply brings the player's whole record, so the count is not raised by hand here as
        // it is in useTicket.
        game_.services.get<ShellService>().onLoadUinfo(reply.uinfo);
        countChanged();
        sweep(map);
    });
}

void MapSweep::useTicket(int map) {
    requestAlert<UseItem>({item::sweepTicket}, [this, map](const UseItem&) {
        // Nothing is read from the reply, so both sides are booked here: from 0 sweeps and 3
        // tickets to 1 and 2, before the sweep spends that one again.
        ++game_.user.pvb;
        toast(tr("使用成功"));
        game_.items.reduceItem(item::sweepTicket, 1);
        countChanged();
        sweep(map);
    });
}

void MapSweep::sweep(int map) {
    requestAlert<battle::BossSweep>({map}, [this](const battle::BossSweep& reply) {
        const battle::Prize& prize = reply.prize;
        // Prize and cost are booked only in the reply, so a refused sweep leaves both untouched.
        game_.services.get<FightService>().bookPrize(prize);
        game_.user.spendSweep();
        countChanged();
        showDialog(route::InfoDialogBattleOffline{tr("扫荡BOSS"), describe(prize)});
    });
}

Runs MapSweep::describe(const battle::Prize& prize) const {
    Runs lines;
    const auto addLine = [&](const std::string& text, Color color) {
        lines.push_back(rte(text + "\n", 25, color));
    };
    // The fixed amounts join the items in one list, so a single loop words them all, amounts
    // first.
    std::vector<RewardItem> rewards = {{item::experience, prize.exp},
                                       {item::coins, prize.coin},
                                       {item::stones, prize.jinghua},
                                       {item::diamonds, prize.diamond}};
    rewards.insert(rewards.end(), prize.items.begin(), prize.items.end());
    const auto addPiece = [&](const EquipRecord& piece) {
        addLine(tr("获得{1}", getEquipName(game_.tables, piece)), starToColor(piece.star));
    };
    for (const auto& [itemid, count, piece] : rewards) {
        // A reward with a piece is named whatever its count. The others need a count above 0, so a
        // sweep without diamonds has no line for them.
        if (piece) {
            addPiece(*piece);
        } else if (count > 0) {
            addLine(tr("获得{1}*{2}", game_.tables.getItemName(itemid), count), color::tlWhite);
        }
    }
    // A drop without a piece was sold at once, and its line gives the coins it brought.
    for (const battle::Drop& drop : prize.equip)
        drop.piece ? addPiece(*drop.piece)
                   : addLine(tr("自动卖出装备，获得金币*{1}", drop.soldFor), color::tlGrey);
    return lines;
}

} // namespace ember
