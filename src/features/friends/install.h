#pragma once

namespace ember {

class Game;

void installFriends(Game& game);

} // namespace ember
