#pragma once

namespace ember {

class Game;

void installBag(Game& game);

} // namespace ember
