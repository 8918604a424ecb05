/*
 * Builds the parts of one player's game in a single heap object and hands them out as references.
 * The public constructor makes that object first; the private one binds the references to it and
 * then takes ownership. Only then are two listeners connected, for a tapped socket and for spent
 * diamonds.
 */
#include "contracts/game.h"

#include "battle/context.h"
#include "contracts/client.h"
#include "contracts/equipment.h"
#include "kit/slots.h"
#include "kit/tooltips.h"
#include "model/gates.h"
#include "model/guild.h"
#include "model/ledger.h"
#include "model/partners.h"

namespace ember {

struct GameParts::Held {
    explicit Held(Client& owner) : kit(owner.kit), tables(owner.tables) {}

    Kit& kit;
    const ConfigData& tables;

    User user;
    ItemStore items{user};
    Ledger ledger{user, items};
    PartnerRoster roster;
    GuildModel guild;
    // Built from the user, the items and the roster, so it must stay declared below them; the
    // slots and tooltips in turn need the party. Members are made in the order of their
    // declaration.
    const Party party{tables, user, items, roster};

    const Slots slots{party};
    Tooltips tooltips{party};

    battle::GameDebug debug;
    const battle::Context battleContext{kit, tables, user, debug};

    Services services;

    Lifetime lifetime;
};

GameParts::GameParts(Client& owner, Held& held)
    : client(owner),
      kit(held.kit),
      tables(held.tables),
      user(held.user),
      items(held.items),
      ledger(held.ledger),
      roster(held.roster),
      guild(held.guild),
      party(held.party),
      slots(held.slots),
      tooltips(held.tooltips),
      debug(held.debug),
      battleContext(held.battleContext),
      services(held.services),
      lifetime(held.lifetime) {}

bool GameParts::passes(const Gate& gate) {
    if (gate.isOpen(user)) return true;
    kit.messages.show(kit.tr(gate.refusal, gate.value));
    return false;
}

Game::Game(Client& owner) : Game(owner, std::make_unique<Held>(owner)) {}

// The base is initialized before `held_`, so `held` still owns the parts while the references are
// bound. Moving the pointer afterwards leaves the parts at the same address.
Game::Game(Client& owner, std::unique_ptr<Held> held) : GameParts(owner, *held), held_(std::move(held)) {
    tooltips.socketTapped.connect(lifetime, [this](const Equip& piece) {
        kit.dialogs.closeDialog(route::EquipDetail::name);
        kit.dialogs.showDialog(route::GemEmbed{piece});
    });
    ledger.diamondsSpent.connect(lifetime, [&owner](SpendReason reason, Amount diamonds) {
        owner.platform.platformLogSpendCredits(static_cast<int>(reason), diamonds);
    });
}

// The parts go in the reverse order of their making, the lifetime first.
Game::~Game() = default;

} // namespace ember
