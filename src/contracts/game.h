#pragma once

#include "battle/context.h"
#include "contracts/contract.h"
#include "kit/kit.h"
#include "kit/slots.h"
#include "kit/tooltips.h"
#include "model/gates.h"
#include "model/item_store.h"
#include "model/partners.h"

namespace ember {

class BagService;
class CampaignService;
class ChallengeService;
class ChatService;
class Client;
class EquipmentService;
class FightService;
class FurnaceService;
class GuildService;
class HomeService;
class PartnerService;
class ShellService;
class TerritoryService;
class TutorialService;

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
    const Party party{tables, user, items, roster};

    const Slots slots{party};
    Tooltips tooltips{party};

    battle::GameDebug debug;
    const battle::Context battleContext{kit, tables, user, debug};

    Contract<ShellService> shell;
    Contract<BagService> bag;
    Contract<FightService> fight;
    Contract<CampaignService> campaign;
    Contract<EquipmentService> equipment;
    Contract<FurnaceService> furnace;
    Contract<PartnerService> partners;
    Contract<HomeService> home;
    Contract<ChallengeService> challenges;
    Contract<GuildService> guild;
    Contract<ChatService> chat;
    Contract<TerritoryService> territory;
    Contract<TutorialService> tutorials;

    Lifetime lifetime;
};

} // namespace ember
