#include "contracts/upgrades.h"
#include "features/upgrades/item_pickers.h"
#include "features/upgrades/upgrade_rules.h"

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "drive/openers/pieces.h"
#include "model/item_store.h"

namespace drive {

using namespace ember;

namespace {

/// An artifact when the player has one, else the hero's weapon.
Equip bestPiece(const ItemStore& items) {
    const auto artifacts = items.piecesWhere(&EquipRecord::isAdvEquip);
    return artifacts.empty() ? heroWeapon(items) : artifacts.front();
}

/// The dialogs of artifacts open only for artifacts.
Equip anArtifact(const ItemStore& items) {
    const auto artifacts = items.piecesWhere(&EquipRecord::isAdvEquip);
    if (artifacts.empty()) throw Error("the player has no artifact");
    return artifacts.front();
}

/// As a socket lists them: the gems of the kind that the first socketed piece takes.
bool fitsFirstSocket(const ItemStore& items, int itemid) {
    const auto socketed = items.piecesWhere([](const EquipRecord& piece) { return piece.sock1 != 0; });
    return gemKind(itemid) != 0 && (socketed.empty() || gemKind(itemid) == socketed.front()->sock1);
}

/// Each route opens on the piece that `choose` picks from the player's.
template <auto choose, Route... Routes>
void openOn(Openers& openers) {
    ((openers[std::string(Routes::name)] =
          [](Driver& driver) { driver.kit().dialogs.showDialog(Routes{choose(driver.game().items)}); }),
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
    openOn<anArtifact, route::EquipChuancheng, route::EquipTunshi>(openers);
    openOn<bestPiece, route::EquipXilian, route::GemEmbed>(openers);
    openers["WishSystem"] = [](Driver& driver) {
        // Luck from 5 on shows both blessings, the fuller of the two faces.
        const ItemStore& items = driver.game().items;
        const auto lucky = items.piecesWhere([](const EquipRecord& piece) { return piece.luck >= 5; });
        driver.kit().dialogs.showDialog(route::WishSystem{lucky.empty() ? bestPiece(items) : lucky.front()});
    };
    openers["GemSelect"] = [](Driver& driver) {
        const ItemStore& items = driver.game().items;
        driver.kit().dialogs.showDialog(
            route::GemSelect{{.filter = [&items](int itemid) { return fitsFirstSocket(items, itemid); }}});
    };
    openers["GemUp"] = [](Driver& driver) {
        const ItemStore& items = driver.game().items;
        const auto held = std::ranges::find_if(items.userItems(), [&items](const auto& entry) {
            return gemKind(entry.first) != 0 && items.getItemCount(entry.first) > 0;
        });
        driver.kit().dialogs.showDialog(route::GemUp{held == items.userItems().end() ? 0 : held->first});
    };
    openers["ItemSelect"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::ItemSelect{{.filter = [](int itemid) { return gemKind(itemid) != 0; }}});
    };
}

} // namespace drive
