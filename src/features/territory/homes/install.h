#pragma once

namespace ember {
class Game;
}

namespace ember::territory {

/// The home-building screen and the overview of the world.
void installHomes(Game& game);

} // namespace ember::territory
