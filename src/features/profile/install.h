#pragma once

namespace ember {

class Game;

void installProfile(Game& game);

} // namespace ember
