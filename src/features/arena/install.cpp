/*
 * Registers the arena screen and its four dialogs with the game; a further arena dialog with a
 * route of its own would be added here.
 */
#include "features/arena/install.h"

#include "contracts/game.h"
#include "features/arena/arena_screen.h"
#include "features/arena/last_season.h"
#include "features/arena/mail_reward.h"
#include "features/arena/replay_list.h"
#include "features/arena/rule_dialog.h"

namespace ember {

void installArena(Game& game) {
    game.addScreen<ArenaScreen>();
    game.addDialog<RuleDialog>();
    game.addDialog<LastSeasonDialog>();
    game.addDialog<ReplayList>();
    game.addDialog<MailReward>();
}

} // namespace ember
