#pragma once

namespace ember {

class Game;
class ActivityDialogs;

/// The ranking activities and the treasure maps.
void installRankings(Game& game, ActivityDialogs& activities);

} // namespace ember
