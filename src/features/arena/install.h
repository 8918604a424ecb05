#pragma once

namespace ember {

class Game;

void installArena(Game& game);

} // namespace ember
