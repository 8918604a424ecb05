#pragma once

namespace ember {

class Game;

void installTutorials(Game& game);

} // namespace ember
