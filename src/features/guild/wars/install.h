#pragma once

namespace ember {

class Game;

/// The team battle, the guild championship and the arena across servers.
void installGuildWars(Game& game);

} // namespace ember
