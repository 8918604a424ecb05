#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/suits/suit_activate.h"
#include "features/suits/suit_forge.h"

namespace drive {

using namespace ember;

void addSuitOpeners(Openers& openers) {
    openers["EquipSuitForge"] = [](Driver& driver) {
        const Game& game = driver.game();
        driver.kit().dialogs.showDialog(
            route::EquipSuitForge{forgeableSuits(game.tables, game.user.ujob, game.user.ulv).at(0)});
    };
    openers["EquipSuitActivate"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::EquipSuitActivate{.level = 80, .suitName = std::string(numberedName(cfgSuitName, 5))});
    };
}

} // namespace drive
