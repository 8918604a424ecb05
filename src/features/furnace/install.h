#pragma once

namespace ember {

class Game;

void installFurnace(Game& game);

} // namespace ember
