#pragma once

namespace ember {

class Game;

void installShell(Game& game);

} // namespace ember
