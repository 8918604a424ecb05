/*
 * Registers openers for two suit dialogs: forging takes the first suit that the tables offer for
 * the user's job and level, activating follows from the weapon that the hero wears.
 */
#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "drive/openers/pieces.h"
#include "features/suits/suit_activate.h"
#include "features/suits/suit_forge.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"

namespace drive {

using namespace ember;

void addSuitOpeners(Openers& openers) {
    openers["EquipSuitForge"] = [](Driver& driver) {
        const GameParts& game = driver.game();
        driver.kit().dialogs.showDialog(route::EquipSuitForge{
            SuitKind::from(forgeableSuits(game.tables, game.user.ujob, game.user.ulv).at(0))});
    };
    openers["EquipSuitActivate"] = [](Driver& driver) {
        // As the fight would ask it: the level of the worn weapon, and the name of its suit.
        const Equip weapon = heroWeapon(driver.game().items);
        constexpr int anySuit = 5;
        // An `ismain` of 2 looks up the name under 2; an `ismain` of 0 looks it up under 5.
        const int suit = weapon->ismain != 0 ? weapon->ismain : anySuit;
        driver.kit().dialogs.showDialog(route::EquipSuitActivate{
            .level = weapon->lv, .suitName = std::string(numberedName(cfgSuitName, suit))});
    };
}

} // namespace drive
