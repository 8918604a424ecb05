#pragma once

namespace ember {

class Client;
class Game;

/// Has every feature register its routes and provide its service: those that serve before the login, and
/// those of a logged-in player.
void installFeatures(Client& client);
void installFeatures(Game& game);

} // namespace ember
