#pragma once

namespace ember {

class Client;
class ConfigData;
struct Gate;
struct GuildModel;
class ItemStore;
class Kit;
class Ledger;
class Lifetime;
struct PartnerRoster;
struct Party;
class Services;
class Slots;
class Tooltips;
struct User;

namespace battle {
struct Context;
class GameDebug;
} // namespace battle

/// What the screens, dialogs and services of the features read of the game. `Game` holds the parts; a file
/// includes the header of each part that it uses, so that a change to one part rebuilds only its readers and
/// a change to `Game` only what registers views.
class GameParts {
public:
    GameParts(const GameParts&) = delete;
    GameParts& operator=(const GameParts&) = delete;

    /// Whether the gate is open; a closed one says so in a toast.
    bool passes(const Gate& gate);

    Client& client;
    Kit& kit;
    const ConfigData& tables;

    User& user;
    ItemStore& items;
    /// Books the currencies and rewards that replies tell of.
    Ledger& ledger;
    PartnerRoster& roster;
    /// Emptied with the game at leaving, so the next account starts without it.
    GuildModel& guild;
    const Party& party;

    const Slots& slots;
    Tooltips& tooltips;

    battle::GameDebug& debug;
    const battle::Context& battleContext;

    Services& services;

    /// Ends before any part goes.
    Lifetime& lifetime;

protected:
    /// What `Game` owns, in the order in which it is made.
    struct Held;
    GameParts(Client& client, Held& held);
    ~GameParts() = default;
};

} // namespace ember
