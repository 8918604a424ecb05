/*
 * Declares one install function for the client, one for a game.
 */
#pragma once

namespace ember {

class Client;
class Game;

void installLogin(Client& client);
void installLogin(Game& game);

} // namespace ember
