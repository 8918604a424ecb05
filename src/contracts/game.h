#pragma once

#include <memory>

#include "contracts/game_parts.h"
#include "kit/kit.h"

namespace ember {

/// All that belongs to one logged-in player. It dies at leaving, after its screens and dialogs. Only what
/// registers views needs it; the views and services themselves take the parts that they read.
class Game final : public GameParts {
public:
    explicit Game(Client& owner);
    Game(const Game&) = delete;
    ~Game();

    /// Registers a dialog, or a main screen, that is built from the game.
    template <class V>
    void addDialog() {
        kit.dialogs.add<V>(lifetime, *this);
    }
    template <class V>
    void addScreen() {
        kit.screens.add<V>(lifetime, *this);
    }

private:
    Game(Client& owner, std::unique_ptr<Held> held);

    std::unique_ptr<Held> held_;
};

} // namespace ember
