#pragma once

namespace ember {

class ActivityDialogs;
class Game;

/// The draw pools, the lucky wheel and the festival events.
void installFestival(Game& game, ActivityDialogs& activities);

} // namespace ember
