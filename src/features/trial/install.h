#pragma once

namespace ember {

class Game;

void installTrial(Game& game);

} // namespace ember
