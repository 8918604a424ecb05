#pragma once

namespace ember {

class Game;

void installPartners(Game& game);

} // namespace ember
