/*
 * Finds widgets of the inheritance dialog by name for a guide; both getters go through `anchor`,
 * where a dialog not yet built gives a null handle.
 */
#include "contracts/upgrades.h"

#include "contracts/equipment.h"
#include "kit/view.h"

namespace ember::inheritance {

Weak<Node> anchor(const DialogManager& dialogs, std::string_view widget) {
    const View* dialog = dialogs.built(route::EquipChuancheng::name);
    return handleOf(dialog ? dialog->root().find(widget) : nullptr);
}

Weak<Node> getDoInheritButton(const DialogManager& dialogs) {
    return anchor(dialogs, "btn_do");
}

Weak<Node> getSlotButton(const DialogManager& dialogs) {
    return anchor(dialogs, "item_img_main");
}

} // namespace ember::inheritance
