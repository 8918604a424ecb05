#include "contracts/game_parts.h"
#include "drive/driver.h"
#include "drive/openers/openers.h"
#include "features/chat/recent.h"
#include "model/user.h"
#include "sandbox/sandbox.h"

namespace drive {

using namespace ember;

void addChatOpeners(Openers& openers) {
    // The players of the world who are not the one playing, as though they had spoken last.
    openers["ChatRecent"] = [](Driver& driver) {
        constexpr std::size_t shown = 6;
        route::ChatRecent recent;
        for (const auto& [uid, player] : driver.server().realm.world.players) {
            if (uid == driver.game().user.uid || player.uname.empty()) continue;
            recent.uids.push_back(uid);
            if (recent.uids.size() == shown) break;
        }
        driver.kit().dialogs.showDialog(recent);
    };
}

} // namespace drive
