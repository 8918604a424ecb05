#include "features/shell/install.h"

#include "features/shell/shell.h"
#include "features/shell/sound_info.h"

namespace ember {

void installShell(Game& game) {
    game.shell.provide<Shell>(game);
    game.addDialog<SoundInfo>();
}

} // namespace ember
