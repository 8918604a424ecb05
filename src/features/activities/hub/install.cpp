/*
 * Registers ActivityHub as a screen and ActivityHubDialog as a dialog; the ActivityDialogs
 * argument is not used.
 */
#include "features/activities/hub/install.h"

#include "contracts/game.h"
#include "features/activities/hub/activity_hub.h"

namespace ember {

void installHub(Game& game, ActivityDialogs& /*activities*/) {
    game.addScreen<ActivityHub>();
    game.addDialog<ActivityHubDialog>();
}

} // namespace ember
