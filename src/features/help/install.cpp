#include "features/help/install.h"

#include "contracts/game.h"
#include "features/help/help_dialog.h"

namespace ember {

void installHelp(Game& game) {
    game.addDialog<HelpDialog>();
}

} // namespace ember
