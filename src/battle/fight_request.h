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

/// The answer to a fight's command, whatever its result, as the kinds tell a refusal each in its own way.
/// Sent under the command of its kind.
struct FightReply {
    static constexpr std::string_view name = "pve";
    static bool accepts(int) { return true; }
    /// The fight's record is [1] when the reply is `ok`; one without it is told as a fight that cannot be
    /// played.
    Reply reply;
    static FightReply read(const Reply& reply);
};

/// As those of a `Command`; each may be left out.
struct FightHandlers {
    /// A fight follows when the reply is `ok`.
    ReplyHandler onData;
    /// A reply that is no JSON, or an `ok` one without its fight.
    std::function<void(const std::string& text)> onBadReply;
    ErrorHandler onNetError;
    Callback onUnanswered;
};

/// Asks the server for a fight; all but the idle one show the loading alert. Throws for a type that is never
/// sent.
void requireBattleData(Kit& kit, Owner owner, const FightRequest& request, FightHandlers handlers);

} // namespace ember::battle
