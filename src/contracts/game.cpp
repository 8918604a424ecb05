#include "contracts/game.h"

#include "contracts/client.h"
#include "contracts/equipment.h"

namespace ember {

Game::Game(Client& owner) : client(owner), kit(owner.kit), tables(owner.tables) {
    tooltips.socketTapped.connect(lifetime, [this](const Equip& piece) {
        kit.dialogs.closeDialog(route::EquipDetail::name);
        kit.dialogs.showDialog(route::GemEmbed{piece});
    });
}

bool Game::passes(const Gate& gate) {
    if (gate.isOpen(user)) return true;
    kit.messages.show(kit.tr(gate.refusal, gate.value));
    return false;
}

} // namespace ember
