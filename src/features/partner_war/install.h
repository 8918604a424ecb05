#pragma once

namespace ember {

class Game;

void installPartnerWar(Game& game);

} // namespace ember
