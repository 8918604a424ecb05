#pragma once

#include "engine/scene/node.h"

namespace ember {

class GameParts;

/// The controls that the tutorials point at, found by their names in the screens and dialogs that own them.
/// None of these builds its owner: until that has been built, there is no such control.
namespace anchors {

Weak<Node> bottomButton(GameParts& game, std::string_view widget);
/// The weapon slot of the character screen.
Weak<Node> weaponSlot(GameParts& game);
Weak<Node> switchMapButton(GameParts& game);
Weak<Node> taskButton(GameParts& game);
Weak<Node> battleSettingButton(GameParts& game);
/// The challenge button of the boss dialog.
Weak<Node> pkBossButton(GameParts& game);
/// The furnace button of the bag screen.
Weak<Node> furnaceButton(GameParts& game);
Weak<Node> smeltButton(GameParts& game);
/// The bag button of the furnace.
Weak<Node> furnaceBagButton(GameParts& game);
/// The inherit button of the equipment card.
Weak<Node> inheritButton(GameParts& game);
/// The OK button of the equipment picker.
Weak<Node> pickerOkButton(GameParts& game);

} // namespace anchors
} // namespace ember
