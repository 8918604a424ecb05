#pragma once

namespace ember {

class ActivityDialogs;
class Game;

/// The level gifts, the invite code and the points exchange.
void installGifts(Game& game, ActivityDialogs& activities);

} // namespace ember
