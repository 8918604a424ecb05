/*
 * Starts a war-log replay through FightService and lets the service cover the dialog that asked
 * for it.
 */
#include "features/territory/war/replay.h"

#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "engine/scene/node.h"
#include "model/user.h"

namespace ember::territory {

void playThroneReplay(GameParts& game, const Owner& owner, Node& dialog, battle::BattleType type,
                      Amount logid) {
    auto& fights = game.services.get<FightService>();
    // The dialog is held weakly, as it may be gone when the callback runs; then there is nothing
    // to cover.
    fights.start(owner, {.type = type, .mapId = game.user.mapid, .index = logid},
                 {[&fights, shown = weakOf(dialog)] {
                      if (const auto node = shown.lock()) fights.coverDialog(*node);
                  },
                  [](const auto&) {}});
}

} // namespace ember::territory
