#pragma once

#include "contracts/game.h"

namespace ember {

void installFriends(Game& game);

} // namespace ember
