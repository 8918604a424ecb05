/*
 * Registers the shell with the game: Shell as the ShellService, the map as a screen, and two
 * dialogs.
 */
#include "features/shell/install.h"

#include "contracts/game.h"
#include "features/shell/bookup.h"
#include "features/shell/map_screen.h"
#include "features/shell/shell.h"
#include "features/shell/sound_info.h"

namespace ember {

void installShell(Game& game) {
    game.services.provide<ShellService, Shell>(game);
    game.addScreen<MapScreen>();
    game.addDialog<Bookup>();
    game.addDialog<SoundInfo>();
}

} // namespace ember
