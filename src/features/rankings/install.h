#pragma once

namespace ember {

class Game;

void installRankings(Game& game);

} // namespace ember
