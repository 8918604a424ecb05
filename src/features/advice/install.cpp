/*
 * Registers the advice dialogs in two steps: the announcement needs only a Client and can open
 * before the login, while the other three need a Game.
 */
#include "features/advice/install.h"

#include "contracts/game.h"
#include "features/advice/announcement.h"
#include "features/advice/daily_helper.h"
#include "features/advice/level_reward.h"
#include "features/advice/suggestions.h"

namespace ember {

void installAdvice(Client& client) {
    client.kit.dialogs.add<Announcement>(client.lifetime, client);
}

void installAdvice(Game& game) {
    game.addDialog<LevelReward>();
    game.addDialog<DailyHelper>();
    game.addDialog<Suggestions>();
}

} // namespace ember
