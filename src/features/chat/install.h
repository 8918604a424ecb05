#pragma once

namespace ember {

class Client;

/// The chat keeps what it remembers for the whole run, and builds its part of every game.
void installChat(Client& client);

} // namespace ember
