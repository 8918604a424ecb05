/*
 * Fills the dialog for one world boss and sends the player's march against it. Each opening copies
 * the cell, looks up the boss's config row and takes one of two layouts: hit points for the great
 * boss, strength and hostility for the others. The same row then builds the animated figure.
 * Attacking closes the cell menu, asks whether this is a treasure boss, and launches the march
 * from the answer, while the dialog itself closes without waiting.
 */
#include "battle/role.h"
#include "contracts/game_parts.h"
#include "contracts/territory.h"
#include "core/text.h"
#include "features/territory/map/cell_nodes.h"
#include "features/territory/map/map_state.h"
#include "features/territory/objects/commands.h"
#include "features/territory/objects/object_dialogs.h"
#include "kit/runs.h"
#include "model/colors.h"
#include "model/config_data.h"

namespace ember::territory {
namespace {

/// The boss that takes many fights; every other boss's id is its level.
constexpr int greatBoss = 90;
constexpr Color levelColor{157, 171, 196};
constexpr double figureScale = 0.6;

} // namespace

BossDialog::BossDialog(GameParts& game) : Dialog(game.kit, "res/ui/throne-boss.json"), game_(game) {
    onClick("btn_attack", [this] { attack(); });
}

void BossDialog::onShow(const route::ThroneBoss& args) {
    cell_ = args.cell;
    // The row may be null for an id the table lacks; name, strength and hostility then stay empty
    // instead of being read through it.
    const Value* row = game_.tables.cfgWBoss.lookup(cell_.bossid);
    const std::string name = row ? (*row)["name"].text() : "";
    const bool great = cell_.bossid == greatBoss;
    auto& level = ui.label("lbl_level");
    level.setText("Lv." + toText(great ? cell_.level : cell_.bossid) + " " + name);
    level.setColor(great ? color::gold : levelColor);
    std::vector<int> drops;
    if (great) {
        const auto [most, left] = bossHitPoints(cell_.level, cell_.temphp);
        ui.label("lbl_caption1").setText(tr("总血量:"));
        ui.label("lbl_value1").setText(toText(most));
        ui.label("lbl_caption2").setText(tr("剩余总血量:"));
        ui.label("lbl_value2").setText(toText(left));
        ui.label("lbl_note").setText(tr("Boss实力非常强大，需要多次挑战才能击杀"));
        ui.label("lbl_drop").setText(tr("Boss会掉落以下物品"));
        drops = {2, 8};
    } else {
        ui.label("lbl_caption1").setText(tr("战力值:"));
        ui.label("lbl_value1").setText(row ? (*row)["zhanli"].text() : "");
        ui.label("lbl_caption2").setText(tr("击败后敌意:"));
        ui.label("lbl_value2").setText(row ? "+" + (*row)["hate"].text() : "");
        ui.label("lbl_note").setText(tr("敌意较高时，Boss可能向您复仇"));
        ui.label("lbl_drop").setText(tr("Boss可能掉落以下物品"));
        drops = {2, 55, 21, 69};
    }
    // Slots count from 0 but the nodes from 1, so slot 0 fills img_drop1. With the great boss's
    // two drops, img_drop3 and img_drop4 are hidden.
    for (std::size_t slot = 0; slot < 4; ++slot) {
        const std::string number = toText(slot + 1);
        ui.node("img_drop" + number).setVisible(slot < drops.size());
        if (slot < drops.size())
            ui.image("img_item" + number).setPicture("res/item/" + toText(drops[slot]) + ".png");
    }
    // The great boss can be attacked whatever mayAttack says. For the others a refusal swaps the
    // button for the tip: with myBossLv at 4, it names level 5 as the one to beat first.
    const bool offered = great || args.mayAttack;
    ui.node("btn_attack").setVisible(offered);
    auto& tip = ui.rich("rich_tip");
    tip.setVisible(!offered);
    const int next = game_.services.get<MapState>().myBossLv + 1;
    tip.setRuns(offered ? Runs{}
                        : Runs{rte(tr("你要先击败Lv.{1}的Boss", next), 20, color::white),
                               rte(tr("才能挑战更高级的boss"), 20, color::white)});
    showFigure(row);
}

void BossDialog::showFigure(const Value* row) {
    auto& area = ui.node("pnl_role");
    // Emptying the area first keeps a second opening from stacking a new figure on the old one.
    area.removeAllChildren();
    figure_ = createRole(kit.stage, row);
    if (!figure_) return;
    figure_->addToScene(area);
    figure_->setPosition({area.size().width / 2, 20});
    figure_->body().setScale(figureScale);
    figure_->showIdleAnimation();
}

void BossDialog::attack() {
    auto& territory = game_.services.get<TerritoryService>();
    territory.closeCellMenu();
    // The march goes whatever the answer: a refusal only says that it is no treasure boss.
    request<objects::TreasureBoss>({cell_.x, cell_.y},
                                   [this, cell = cell_](const objects::TreasureBoss& found) mutable {
                                       cell.baozang = found.treasure ? 1 : 0;
                                       game_.services.get<TerritoryService>().launchMarch(cell, "Boss");
                                   },
                                   {Loading::AtOnce});
    // Calls the base directly, since the override would close the cell menu a second time.
    Dialog::close();
}

void BossDialog::close() {
    game_.services.get<TerritoryService>().closeCellMenu();
    Dialog::close();
}

} // namespace ember::territory
