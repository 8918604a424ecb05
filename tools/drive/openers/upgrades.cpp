#include "contracts/upgrades.h"

#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "drive/openers/pieces.h"

namespace drive {

using namespace ember;

namespace {

/// An artifact when the player has one, else the hero's weapon.
Equip bestPiece(const ItemStore& items) {
    const auto artifacts = items.piecesWhere(&EquipRecord::isAdvEquip);
    return artifacts.empty() ? heroWeapon(items) : artifacts.front();
}

template <Route... Routes>
void openOnAPiece(Openers& openers) {
    ((openers[std::string(Routes::name)] =
          [](Driver& driver) { driver.kit().dialogs.showDialog(Routes{bestPiece(driver.game().items)}); }),
     ...);
}

} // namespace

void addUpgradeOpeners(Openers& openers) {
    openers["EquipQianghua"] = [](Driver& driver) {
        const ItemStore& items = driver.game().items;
        const auto fresh = items.piecesWhere(
            [](const EquipRecord& piece) { return piece.isOrangeEquip() && !piece.isUpLv(); });
        driver.kit().dialogs.showDialog(
            route::EquipQianghua{fresh.empty() ? bestPiece(items) : fresh.front()});
    };
    openOnAPiece<route::EquipChuancheng, route::EquipTunshi, route::EquipXilian, route::WishSystem,
                 route::GemEmbed>(openers);
}

} // namespace drive
