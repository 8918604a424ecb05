#pragma once

namespace ember {

class ActivityDialogs;
class Game;

/// The seven-day event and the daily activeness.
void installEvents(Game& game, ActivityDialogs& activities);

} // namespace ember
