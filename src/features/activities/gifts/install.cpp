/*
 * Binds activity numbers 2, 5 and 9 to the invite, points exchange and level gifts dialogs; the
 * Game argument plays no part in that and stays unnamed.
 */
#include "features/activities/gifts/install.h"

#include "features/activities/activity_dialogs.h"
#include "features/activities/gifts/invite.h"
#include "features/activities/gifts/level_gifts.h"
#include "features/activities/gifts/points_exchange.h"

namespace ember {

void installGifts(Game&, ActivityDialogs& activities) {
    constexpr int invite = 2, pointsExchange = 5, levelGifts = 9;
    activities.add<InviteDialog>(invite);
    activities.add<PointsExchangeDialog>(pointsExchange);
    activities.add<LevelGiftsDialog>(levelGifts);
}

} // namespace ember
