/*
 * Resolves the controls that tutorial steps point at. An anchor is only a pair of names with the
 * kind of owner, and find() looks it up in the registry of screens or of dialogs at the moment of
 * the call. The same anchor can therefore come up empty now and give a widget later. Bottom
 * buttons take another way, through the shell service, and need no anchor.
 */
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

const Anchor weaponSlot{Anchor::Screen, route::EquipUI::name, "equip_1"};
const Anchor switchMapButton{Anchor::Screen, route::BattleUI::name, "Button_battleSwitchMap"};
const Anchor taskButton{Anchor::Screen, route::BattleUI::name, "Button_growth"};
const Anchor battleSettingButton{Anchor::Screen, route::BattleUI::name, "Button_battleSetting"};
const Anchor pkBossButton{Anchor::Dialog, route::ChallengeBOSS::name, "btn_boss"};
const Anchor furnaceButton{Anchor::Screen, route::BagUI::name, "btn_ronglian"};
const Anchor smeltButton{Anchor::Screen, route::EquipRonglian::name, "btn_ronglian"};
const Anchor furnaceBagButton{Anchor::Screen, route::EquipRonglian::name, "btn_bag"};
const Anchor inheritButton{Anchor::Dialog, route::EquipDetail::name, "btn_sq_pass"};
const Anchor pickerOkButton{Anchor::Dialog, "BagSelect", "btn_ok"};

Weak<Node> find(GameParts& game, const Anchor& anchor) {
    // The cast gives both branches one base type, so the reference binds to the registry itself.
    const ViewRegistry& views = anchor.owner == Anchor::Screen
                                    ? static_cast<const ViewRegistry&>(game.kit.screens)
                                    : game.kit.dialogs;
    const View* built = views.built(anchor.view);
    return handleOf(built ? built->root().find(anchor.widget) : nullptr);
}

Weak<Node> bottomButton(GameParts& game, std::string_view widget) {
    return game.services.get<ShellService>().getBottomButton(widget);
}

} // namespace ember::anchors
