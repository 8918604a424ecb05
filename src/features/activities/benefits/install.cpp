/*
 * Registers the four dialogs that reward charging or sell for diamonds, each under the activity
 * number that also appears in its type name: 6, 8, 13 and 15.
 */
#include "features/activities/benefits/install.h"

#include "features/activities/activity_dialogs.h"
#include "features/activities/benefits/benefit_sales.h"
#include "features/activities/benefits/charge_rewards.h"

namespace ember {

void installBenefits(Game&, ActivityDialogs& activities) {
    constexpr int firstAndCumulative = 6, benefits = 8, thresholds = 13, packs = 15;
    activities.add<Activity6Dialog>(firstAndCumulative);
    activities.add<Activity8Dialog>(benefits);
    activities.add<Activity13Dialog>(thresholds);
    activities.add<Activity15Dialog>(packs);
}

} // namespace ember
