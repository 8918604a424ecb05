#pragma once

namespace ember {

class Game;

void installHelp(Game& game);

} // namespace ember
