/*
 * Shows how a boss fight ended and, after a win, what it brought. The log is read by position into
 * the route, and onShow puts the pieces into the bag before it words the gains. The chest is not
 * part of that log: it comes from the last record of the battle screen's loop. After anything but
 * a win only the title is shown.
 */
#include "features/campaign/boss_fall.h"

#include "battle/fight_result.h"
#include "contracts/game_parts.h"
#include "features/campaign/battle_screen.h"
#include "features/campaign/chest.h"
#include "features/campaign/report_text.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {
namespace {

using battle::BattleResult;
using battle::Drop;

std::string titleOf(const Lang& tr, BattleResult result) {
    if (result == BattleResult::Win) return tr("挑战Boss胜利");
    // Any result that is neither a win nor a loss counts as the boss having fled.
    return result == BattleResult::Lost ? tr("挑战Boss失败") : tr("Boss逃离,挑战失败");
}

Runs winnings(const ConfigData& tables, const route::BossFall& log, const Chest& chest) {
    const Lang& tr = tables.tr;
    ReportText text;
    // Experience and coins are listed even at zero, whereas stones and diamonds get a line only
    // when there are some.
    text.add(tr("经验+{1}    ", log.exp) + tr("金钱+{1}    ", log.coin) + "\n");
    if (log.stones != 0) text.add(tr("强化石+{1}", log.stones) + "\n");
    if (log.diamonds != 0) text.add(tr("钻石+{1}", log.diamonds) + "\n");
    for (const auto& [piece, quality, coins, stones] : log.loot) {
        // A drop with a piece was kept and is named in the colour of its stars. One without was
        // sold, so its quality and the proceeds are told instead.
        if (piece) {
            text.add(tr("获得装备 "))
                .add("[" + getEquipName(tables, *piece) + "]\n", starToColor(piece->star));
            continue;
        }
        text.add(tr("卖出")).add(tr("{1}装备", starToText(tr, quality)), starToColor(quality));
        text.add(" " + tr("获得金钱{1}", coins) + (stones != 0 ? " " + tr("获得强化石{1}", stones) : "") +
                 "\n");
    }
    if (chest.box > 0) text.add(tr("发现")).add(Runs{chest.name(tables)}).add(chest.outcome(tables));
    return text.runs;
}

} // namespace

// Entries 1 and 2 of the log are not read. The designated initialisers must follow the order of
// the struct's members, so a new field has to be placed alike in both.
route::BossFall route::BossFall::from(const Value& log) {
    return {.result = static_cast<BattleResult>(log[0].integer()),
            .exp = log[3].whole(),
            .coin = log[4].whole(),
            .loot = battle::readDrops(log[5]),
            .stones = log[6].whole(),
            .diamonds = log[7].whole()};
}

BossFall::BossFall(GameParts& game) : Dialog(game.kit, "res/ui/Boss_fall.json"), game_(game) {
    onClick(root(), [this] { close(); });
}

void BossFall::onShow(const route::BossFall& log) {
    const bool won = log.result == BattleResult::Win;
    ui.label("lbl_title").setText(titleOf(tr, log.result));
    // Set for either outcome, so that gains from an earlier showing of the same dialog do not stay
    // visible after a loss.
    ui.node("rich_gains").setVisible(won);
    if (!won) return;
    for (const Drop& each : log.loot) {
        if (each.piece) game_.items.addEquipToBag(each.piece);
    }
    const auto chest = Chest::from(kit.screens.get<BattleScreen>().loop().lastRecord());
    ui.rich("rich_gains").setRuns(winnings(game_.tables, log, chest));
}

} // namespace ember
