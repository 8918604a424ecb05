/*
 * Registers Launcher as the game's MarchLaunch service, handing it the game.
 */
#include "features/territory/menus/install.h"

#include "contracts/game.h"
#include "features/territory/menus/launcher.h"

namespace ember::territory {

void installMenus(Game& game) {
    game.services.provide<MarchLaunch, Launcher>(game);
}

} // namespace ember::territory
