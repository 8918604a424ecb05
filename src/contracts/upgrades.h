#pragma once

#include "contracts/equipment.h"
#include "kit/view.h"

/// The upgrades that the equipment card leads to have their routes beside the card's.
namespace ember {
namespace route {

/// Rerolling the extra attributes of one piece. No button leads to it.
struct EquipXilian {
    static constexpr std::string_view name = "EquipXilian";
    Equip piece;
};

/// Blessing one piece, for luck. No button leads to it.
struct WishSystem {
    static constexpr std::string_view name = "WishSystem";
    Equip piece;
};

} // namespace route

/// What the furnace's guide points at in the inheritance dialog; null until that has been opened.
namespace inheritance {

inline Weak<Node> anchor(const DialogManager& dialogs, std::string_view widget) {
    const View* dialog = dialogs.built(route::EquipChuancheng::name);
    return handleOf(dialog ? dialog->root().find(widget) : nullptr);
}
inline Weak<Node> getDoInheritButton(const DialogManager& dialogs) {
    return anchor(dialogs, "btn_do");
}
inline Weak<Node> getSlotButton(const DialogManager& dialogs) {
    return anchor(dialogs, "item_img_main");
}

} // namespace inheritance
} // namespace ember
