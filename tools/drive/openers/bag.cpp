/*
 * Registers the openers of the bag screen, the equipment choice and an item's detail. The first
 * two work through the bag service, while the detail is shown directly as a route, with no query
 * to the server.
 */
#include "contracts/bag.h"

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "model/item_store.h"
#include "model/user.h"

namespace drive {

using namespace ember;

void addBagOpeners(Openers& openers) {
    openers["bagUI"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::BagUI{});
        driver.game().services.get<BagService>().doOpenNormal();
    };
    openers["BagSelect"] = [](Driver& driver) {
        GameParts& game = driver.game();
        // The callback may run after this opener has returned, so it refers to the game parts and
        // to none of the locals; it is handed over together with the game's lifetime.
        const auto wear = [&game](Equip piece, int slot, bool held) {
            game.services.get<EquipmentService>().changeEquip(piece, slot, held);
        };
        game.services.get<BagService>().doOpenSelectEquip(
            game.items.wornId(hero, etype::weapon), etype::weapon, game.user.ujob, {game.lifetime, wear});
    };
    openers["ItemDetail"] = [](Driver& driver) {
        constexpr int gemBag = 12;
        driver.kit().dialogs.showDialog(route::ItemDetail{gemBag, route::ItemDetail::Source::Bag});
    };
}

} // namespace drive
