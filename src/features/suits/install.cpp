/*
 * Registers the four suit and artifact dialogs with the game, so a new dialog of this feature
 * needs its own line here.
 */
#include "features/suits/install.h"

#include "contracts/game.h"
#include "features/suits/artifact_forge.h"
#include "features/suits/suit_activate.h"
#include "features/suits/suit_forge.h"
#include "features/suits/suit_select.h"

namespace ember {

void installSuits(Game& game) {
    game.addDialog<EquipSuitSelect>();
    game.addDialog<EquipSuitForge>();
    game.addDialog<EquipSuitActivate>();
    game.addDialog<EquipTeshuDazao>();
}

} // namespace ember
