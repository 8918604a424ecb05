/*
 * Registers five festival dialogs with the activity dialogs, each under the number that its route
 * type carries, so `DrawPools`, a dialog of `route::Activity10`, goes in under 10 and `SuitorGame`
 * under 17.
 */
#include "features/activities/festival/install.h"

#include "features/activities/activity_dialogs.h"
#include "features/activities/festival/draw_pools.h"
#include "features/activities/festival/lucky_wheel.h"
#include "features/activities/festival/magpies.h"
#include "features/activities/festival/spirit_boss.h"
#include "features/activities/festival/suitor_game.h"

namespace ember {

void installFestival(Game&, ActivityDialogs& activities) {
    activities.add<DrawPools>(10);
    activities.add<LuckyWheel>(12);
    activities.add<Magpies>(14);
    activities.add<SpiritBoss>(16);
    activities.add<SuitorGame>(17);
}

} // namespace ember
