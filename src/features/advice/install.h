#pragma once

namespace ember {

class Client;
class Game;

/// The announcement, which also opens before the login.
void installAdvice(Client& client);
void installAdvice(Game& game);

} // namespace ember
