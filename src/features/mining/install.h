#pragma once

namespace ember {

class Game;

void installMining(Game& game);

} // namespace ember
