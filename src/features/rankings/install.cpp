/*
 * Registers the rankings with the game: their service under the ChallengeService contract, through
 * which the lists open player cards, and the three dialogs and two screens that go with it.
 */
#include "features/rankings/install.h"

#include "contracts/contract.h"
#include "contracts/game.h"
#include "features/rankings/boss_fights.h"
#include "features/rankings/player_card.h"
#include "features/rankings/rank_list.h"
#include "features/rankings/ranking_screen.h"
#include "features/rankings/service.h"
#include "features/rankings/world_boss.h"

namespace ember {

void installRankings(Game& game) {
    game.services.provide<ChallengeService, RankingsService>(game);
    game.addDialog<BossFightList>();
    game.addDialog<PlayerCard>();
    game.addDialog<RankList>();
    game.addScreen<RankingScreen>();
    game.addScreen<WorldBossScreen>();
}

} // namespace ember
