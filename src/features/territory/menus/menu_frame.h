#pragma once

#include <string_view>

#include "engine/widgets/button.h"
#include "features/territory/menus/rules.h"
#include "kit/gestures.h"

namespace ember::territory {

// Pieces of the cell menus, drawn without behaviour.

/// A frame picture whose middle stands at the point, lower left corner its origin.
Image& addFrame(Node& parent, std::string_view picture, Vec2 at);
/// A round button of the menus, with its caption on a plate at its foot; a touch on either is the button's.
struct MenuButtonNodes {
    Button& button;
    Image& plate;
};
MenuButtonNodes addMenuButton(Node& frame, const MenuButton& shown, const std::string& caption);
/// A bar button of the move preview and the statue confirmation.
Button& addBarButton(Node& bar, std::string_view picture, const std::string& title, Vec2 at, double scale);
/// "X:…   Y:…" on its plate under the frame.
void addCoordinates(Image& frame, CellPos shown, double lower);
/// A field's stock, with its resource's icon.
void addStock(Image& frame, int fieldType, double amount);
/// Scales in with a small bounce.
void popIn(Node& menu);
/// Moves a menu inward until its buttons and their captions lie within the area (in its parent's points), as
/// it stands once it has popped in; buttons that take more than the area are centred on it.
void keepOnScreen(Node& menu, Rect area);

} // namespace ember::territory
