#pragma once

#include "engine/scene/node.h"

namespace ember {

class GameParts;

/// A control that a tutorial points at: the widget of that name in the screen or dialog of that name.
struct Anchor {
    enum Owner { Screen, Dialog };
    Owner owner;
    std::string_view view, widget;
};

/// The controls that the tutorials point at. None of these builds its owner: until that has been built, there
/// is no such control.
namespace anchors {

extern const Anchor weaponSlot, switchMapButton, taskButton, battleSettingButton;
/// The challenge button of the boss dialog.
extern const Anchor pkBossButton;
/// The furnace button of the bag screen, the smelt button and the bag button of the furnace.
extern const Anchor furnaceButton, smeltButton, furnaceBagButton;
/// The inherit button of the equipment card, and the OK button of the equipment picker.
extern const Anchor inheritButton, pickerOkButton;

Weak<Node> find(GameParts& game, const Anchor& anchor);
Weak<Node> bottomButton(GameParts& game, std::string_view widget);

} // namespace anchors
} // namespace ember
