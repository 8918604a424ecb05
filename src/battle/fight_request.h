#pragma once

#include "battle/battle_type.h"
#include "core/command.h"
#include "engine/base/lifetime.h"

namespace ember {
class Kit;
}

namespace ember::battle {

/// The type says which of the numbers is sent.
struct FightRequest {
    BattleType type = BattleType::Pve;
    /// Also chooses the background and names the place, so fill it even where it is not sent.
    int mapId = 0;
    Amount enemyUid = 0;
    Amount index = 0;
    int zoneId = 0;
};

/// As those of a `Command`; each may be left out.
struct FightHandlers {
    /// A fight follows when the reply is `ok`.
    ReplyHandler onData;
    std::function<void(const std::string& text)> onBadReply;
    ErrorHandler onNetError;
    Callback onUnanswered;
};

/// Asks the server for a fight; all but the idle one show the loading alert. Throws for a type that is never
/// sent.
void requireBattleData(Kit& kit, Owner owner, const FightRequest& request, FightHandlers handlers);

} // namespace ember::battle
