#pragma once

#include "contracts/contract.h"
#include "kit/kit.h"
#include "model/config_data.h"
#include "platform/platform.h"

namespace ember {

class Game;
class GameParts;

/// All that one start-up run holds. A resource update destroys it and builds another.
class Client {
public:
    /// The desktop has no host.
    Client(Engine& engine, Settings settings, Host* host = nullptr);
    ~Client();

    /// Null while no player is logged in.
    GameParts* game() const;
    /// Makes the game of a player who has just logged in, with all its features.
    GameParts& beginGame();
    /// Destroys the game with its screens and all dialogs once the present handler has returned; then `next`
    /// runs.
    void endGame(Owned<void()> next);

    Kit kit;
    ConfigData tables;
    Platform platform;
    Services services;

    /// A new game wants its features.
    Signal<Game&> gameCreated;
    /// New resources are installed: the client is to be built anew.
    Signal<> restartWanted;
    Lifetime lifetime;

private:
    void dropGame();

    std::unique_ptr<Game> game_;
};

} // namespace ember
