/*
 * Registers the shared fight screen as the game's FightService, so other features reach it through
 * the contract.
 */
#include "features/fight/install.h"

#include "contracts/contract.h"
#include "contracts/game.h"
#include "features/fight/global_fighting.h"

namespace ember {

void installFight(Game& game) {
    game.services.provide<FightService, GlobalFighting>(game);
}

} // namespace ember
