#pragma once

#include "contracts/game.h"

namespace ember {

void installRankings(Game& game);

} // namespace ember
