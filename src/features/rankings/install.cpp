#include "features/rankings/install.h"

#include "features/rankings/player_card.h"
#include "features/rankings/player_cards.h"

namespace ember {

void installRankings(Game& game) {
    game.services.provide<ChallengeService, PlayerCards>(game);
    game.addDialog<PlayerCard>();
}

} // namespace ember
