#pragma once

#include "contracts/game.h"

namespace ember {

void installTowers(Game& game);

} // namespace ember
