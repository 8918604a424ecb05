#pragma once

namespace ember {

class Game;

void installTowers(Game& game);

} // namespace ember
