/*
 * Provides Home as the HomeService and registers the home screen and the MoreDetail dialog with
 * the game.
 */
#include "features/home/install.h"

#include "contracts/game.h"
#include "features/home/home.h"
#include "features/home/more_detail.h"

namespace ember {

void installHome(Game& game) {
    game.services.provide<HomeService, Home>(game);
    game.addScreen<HomeScreen>();
    game.addDialog<MoreDetail>();
}

} // namespace ember
