#include "features/fight/install.h"

#include "features/fight/global_fighting.h"

namespace ember {

void installFight(Game& game) {
    game.fight.provide<GlobalFighting>(game);
}

} // namespace ember
