/*
 * Registers three dialogs under the activity numbers 4, 7 and 11, the key by which ActivityDialogs
 * opens them.
 */
#include "features/activities/rankings/install.h"

#include "contracts/game.h"
#include "features/activities/activity_dialogs.h"
#include "features/activities/rankings/ranking_dialogs.h"

namespace ember {

void installRankings(Game& /*game*/, ActivityDialogs& activities) {
    activities.add<Activity4>(4);
    activities.add<Activity7>(7);
    activities.add<Activity11>(11);
}

} // namespace ember
