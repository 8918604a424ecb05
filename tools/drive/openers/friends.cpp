#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "model/user.h"

namespace drive {

using namespace ember;

void addFriendOpeners(Openers& openers) {
    openers["Friend"] = [](Driver& driver) {
        driver.kit().dialogs.showDialog(route::Friend{FriendList::read(driver.ask("friendList"))});
    };
    // A letter to the first friend, or to the player when there is none.
    openers["FriendMail"] = [](Driver& driver) {
        const Reply friends = driver.ask("friendList");
        const Value& first = friends[1][0];
        if (first.isGiven())
            return driver.kit().dialogs.showDialog(
                route::FriendMail{first["uid"].whole(), first["uname"].text()});
        driver.kit().dialogs.showDialog(route::FriendMail{driver.game().user.uid, driver.game().user.uname});
    };
}

} // namespace drive
