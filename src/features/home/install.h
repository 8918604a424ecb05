#pragma once

namespace ember {

class Game;

void installHome(Game& game);

} // namespace ember
