#pragma once

namespace ember {

class Game;

void installCountries(Game& game);

} // namespace ember
