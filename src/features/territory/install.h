#pragma once

namespace ember {

class Game;

void installTerritory(Game& game);

} // namespace ember
