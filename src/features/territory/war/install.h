#pragma once

namespace ember {

class Game;

namespace territory {

/// The war log, its reports, and the garrison and catapult dialogs.
void installWar(Game& game);

} // namespace territory
} // namespace ember
