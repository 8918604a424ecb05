#pragma once

#include "battle/context.h"
#include "contracts/contract.h"
#include "kit/kit.h"
#include "kit/slots.h"
#include "kit/tooltips.h"
#include "model/gates.h"
#include "model/guild.h"
#include "model/item_store.h"
#include "model/partners.h"

namespace ember {

class Client;

/// All that belongs to one logged-in player. It dies at leaving, after its screens and dialogs.
class Game {
public:
    explicit Game(Client& owner);

    /// Whether the gate is open; a closed one says so in a toast.
    bool passes(const Gate& gate);

    /// Registers a dialog, or a main screen, that is built from the game.
    template <class V>
    void addDialog() {
        kit.dialogs.add<V>(lifetime, *this);
    }
    template <class V>
    void addScreen() {
        kit.screens.add<V>(lifetime, *this);
    }

    Client& client;
    Kit& kit;
    const ConfigData& tables;

    User user;
    ItemStore items{user};
    PartnerRoster roster;
    /// Emptied with the game at leaving, so the next account starts without it.
    GuildModel guild;
    const Party party{tables, user, items, roster};

    const Slots slots{party};
    Tooltips tooltips{party};

    battle::GameDebug debug;
    const battle::Context battleContext{kit, tables, user, debug};

    Services services;

    Lifetime lifetime;
};

} // namespace ember
