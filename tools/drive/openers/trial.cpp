/*
 * Registers openers for the two trials: the partner one switches to a screen built from the
 * `udailyinfo` reply, the friend one shows a dialog with the offers listed in its reply.
 */
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/trial/train_friend.h"
#include "features/trial/train_partner.h"

namespace drive {

using namespace ember;

void addTrialOpeners(Openers& openers) {
    openers["TrainPartner"] = [](Driver& driver) {
        driver.kit().screens.switchTo(route::TrainPartner{TrialAttempts::from(driver.ask("udailyinfo"))});
    };
    openers["TrainFriend"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(
            route::TrainFriend{need(driver.ask("dailyFriendList", {1}), 1).listOf<FriendOffer>(), 1, 101});
    };
}

} // namespace drive
