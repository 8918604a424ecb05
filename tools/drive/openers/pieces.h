#pragma once

#include "drive/driver.h"
#include "model/item_store.h"

namespace drive {

/// A piece to show in a dialog. Throws when the hero is unarmed.
inline ember::Equip heroWeapon(const ember::ItemStore& items) {
    if (auto weapon = items.worn(ember::hero, ember::etype::weapon)) return weapon;
    throw ember::Error("the hero wears no weapon");
}

} // namespace drive
