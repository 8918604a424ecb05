#pragma once

namespace ember {

class ActivityDialogs;
class Game;

/// The activity centre, as a screen and as a dialog.
void installHub(Game& game, ActivityDialogs& activities);

} // namespace ember
