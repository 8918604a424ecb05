#pragma once

namespace ember {

class Game;

void installFight(Game& game);

} // namespace ember
