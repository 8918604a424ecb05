#include "features/tutorials/anchors.h"

#include "contracts/bag.h"
#include "contracts/campaign.h"
#include "contracts/equipment.h"
#include "contracts/furnace.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "kit/kit.h"
#include "kit/view.h"

namespace ember::anchors {
namespace {

Weak<Node> inView(const ViewRegistry& views, std::string_view view, std::string_view widget) {
    const View* built = views.built(view);
    return handleOf(built ? built->root().find(widget) : nullptr);
}

} // namespace

Weak<Node> bottomButton(GameParts& game, std::string_view widget) {
    return game.services.get<ShellService>().getBottomButton(widget);
}

Weak<Node> weaponSlot(GameParts& game) {
    return inView(game.kit.screens, route::EquipUI::name, "equip_1");
}

Weak<Node> switchMapButton(GameParts& game) {
    return inView(game.kit.screens, route::BattleUI::name, "Button_battleSwitchMap");
}

Weak<Node> taskButton(GameParts& game) {
    return inView(game.kit.screens, route::BattleUI::name, "Button_growth");
}

Weak<Node> battleSettingButton(GameParts& game) {
    return inView(game.kit.screens, route::BattleUI::name, "Button_battleSetting");
}

Weak<Node> pkBossButton(GameParts& game) {
    return inView(game.kit.dialogs, route::ChallengeBOSS::name, "btn_boss");
}

Weak<Node> furnaceButton(GameParts& game) {
    return inView(game.kit.screens, route::BagUI::name, "btn_ronglian");
}

Weak<Node> smeltButton(GameParts& game) {
    return inView(game.kit.screens, route::EquipRonglian::name, "btn_ronglian");
}

Weak<Node> furnaceBagButton(GameParts& game) {
    return inView(game.kit.screens, route::EquipRonglian::name, "btn_bag");
}

Weak<Node> inheritButton(GameParts& game) {
    return inView(game.kit.dialogs, route::EquipDetail::name, "btn_sq_pass");
}

Weak<Node> pickerOkButton(GameParts& game) {
    return inView(game.kit.dialogs, "BagSelect", "btn_ok");
}

} // namespace ember::anchors
