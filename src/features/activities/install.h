#pragma once

namespace ember {

class Game;

void installActivities(Game& game);

} // namespace ember
