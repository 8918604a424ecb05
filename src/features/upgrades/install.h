#pragma once

namespace ember {

class Game;

void installUpgrades(Game& game);

} // namespace ember
