/*
 * Registers the help dialog, the guide prompt and the idle-play introduction with the game, so
 * their routes can open them.
 */
#include "features/help/install.h"

#include "contracts/game.h"
#include "features/help/guide_prompt.h"
#include "features/help/help_dialog.h"
#include "features/help/idle_intro.h"

namespace ember {

void installHelp(Game& game) {
    game.addDialog<HelpDialog>();
    game.addDialog<GuidePrompt>();
    game.addDialog<NewGuide>();
}

} // namespace ember
