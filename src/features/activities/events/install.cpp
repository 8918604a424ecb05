/*
 * Adds the seven-day event and the daily activeness to the activity dialogs under the numbers 1
 * and 3 respectively.
 */
#include "features/activities/events/install.h"

#include "features/activities/activity_dialogs.h"
#include "features/activities/events/activeness.h"
#include "features/activities/events/seven_days.h"

namespace ember {

void installEvents(Game&, ActivityDialogs& activities) {
    constexpr int sevenDays = 1, activeness = 3;
    activities.add<SevenDays>(sevenDays);
    activities.add<DailyActivenessDialog>(activeness);
}

} // namespace ember
