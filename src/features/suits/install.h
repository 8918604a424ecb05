#pragma once

namespace ember {

class Game;

void installSuits(Game& game);

} // namespace ember
