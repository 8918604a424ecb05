#include "features/shell/install.h"

#include "features/shell/sound_info.h"

namespace ember {

void installShell(Game& game) {
    game.addDialog<SoundInfo>();
}

} // namespace ember
