#include "contracts/game.h"

#include "contracts/client.h"

namespace ember {

Game::Game(Client& owner) : client(owner), kit(owner.kit), tables(owner.tables) {}

bool Game::passes(const Gate& gate) {
    if (gate.isOpen(user)) return true;
    kit.messages.show(kit.tr(gate.refusal, gate.value));
    return false;
}

} // namespace ember
