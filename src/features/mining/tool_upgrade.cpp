/*
 * Shows the tool's level with the iron sand held and needed, and raises it on request. showLevel
 * draws everything from a level and the item store, both on opening and after a successful
 * upgrade. The reply to upgrade also passes the new level and the sand spent on to the auto-mining
 * dialog and the dig map, if they are found.
 */
#include "features/mining/tool_upgrade.h"

#include "contracts/game_parts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "features/mining/commands.h"
#include "features/mining/dig_map.h"
#include "features/mining/mine_rules.h"
#include "features/mining/mining_auto.h"
#include "model/colors.h"
#include "model/item_store.h"

namespace ember {
namespace {

constexpr const char* toolPicture = "res/item/71.png";
constexpr const char* upgradeButton = "res/ui/button/btn_101.png";
constexpr const char* unaffordableButton = "res/ui/button/btn_102_01.png";

} // namespace

ToolUpgrade::ToolUpgrade(GameParts& game) : Dialog(game.kit, "res/ui/mining_toolupgrade.json"), game_(game) {
    onClick("btn_upgrade", [this] { upgrade(); });
}

void ToolUpgrade::onShow(const route::MiningToolUpgrade& route) {
    fromBag_ = route.fromBag;
    showLevel(route.level);
}

void ToolUpgrade::showLevel(int level) {
    level_ = std::clamp(level, 1, mining::highestToolLevel);
    ui.image("img_item").setPicture(toolPicture);
    ui.label("lbl_toollv").setText("Lv." + toText(level_));
    // Level 1 gives no bonus and each further level adds 10: level 3 shows 20% now and 30% next.
    ui.label("lbl_currentlv").setText(tr("当前等级:自动挖矿效率提升{1}%", (level_ - 1) * 10));
    Label& count = ui.label("lbl_mnum");
    Button& button = ui.button("btn_upgrade");
    // Empty when there is no further level. The button is then disabled just as when sand is
    // short, and the count turns red.
    const auto cost = mining::upgradeCost(level_);
    const Amount held = game_.items.getItemCount(item::ironSand);
    const bool affordable = cost && held >= *cost;
    if (cost) {
        count.setText(toText(held) + "/" + toText(*cost));
        ui.label("lbl_nextlv").setText(tr("下一等级:自动挖矿效率提升{1}%", level_ * 10));
    } else {
        count.setText("--/--");
        ui.label("lbl_nextlv").setText(tr("已达到最高级"));
    }
    count.setColor(affordable ? color::white : color::red);
    button.setPicture(affordable ? upgradeButton : unaffordableButton);
    button.setDisabledPicture(unaffordableButton);
    button.setEnabled(affordable);
}

void ToolUpgrade::upgrade() {
    if (!ui.button("btn_upgrade").isEnabled()) return;
    // The origin is copied at the press, so reopening the dialog from elsewhere before the reply
    // does not change it.
    requestAlert<mining::UpgradeTool>({}, [this, fromBag = fromBag_](const mining::UpgradeTool& raised) {
        // Must come before showLevel, which reads the sand held from the store.
        game_.items.reduceItem(item::ironSand, raised.ironSandSpent);
        showLevel(raised.level);
        toast(tr("升级成功"));
        // The auto-mining dialog opens this one with its level: it must hear of the new one.
        if (auto* autoMining = kit.dialogs.find<MiningAuto>()) autoMining->setToolLevel(raised.level);
        if (fromBag) return;
        // The map keeps its own count of iron sand, so the same amount is taken off there,
        // provided it has counts at all.
        if (DigMap* map = kit.screens.find<DigMap>(); map && map->hasCounts()) {
            map->counts().ironSand -= raised.ironSandSpent;
            map->reavealHeadRes();
        }
    });
}

} // namespace ember
