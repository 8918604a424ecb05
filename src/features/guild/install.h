#pragma once

namespace ember {

class Game;

void installGuild(Game& game);

} // namespace ember
