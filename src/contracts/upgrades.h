#pragma once

#include <string_view>

#include "engine/base/lifetime.h"
#include "model/item_store.h"

/// The upgrades that the equipment card leads to have their routes beside the card's.
namespace ember {

class DialogManager;
class Node;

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

Weak<Node> anchor(const DialogManager& dialogs, std::string_view widget);
Weak<Node> getDoInheritButton(const DialogManager& dialogs);
Weak<Node> getSlotButton(const DialogManager& dialogs);

} // namespace inheritance
} // namespace ember
