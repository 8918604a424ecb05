#pragma once

#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "kit/view.h"
#include "support/client_test.h"

namespace ember {

using testing::IsSupersetOf;

/// Keeps the arguments that it is opened with, and closes at once.
template <Route R>
class CaughtDialog final : public Dialog<R> {
public:
    CaughtDialog(Kit& shared, R& caught) : Dialog<R>(shared, "res/ui/bookup.json"), caught_(caught) {}

private:
    void onShow(const R& route) override {
        caught_ = route;
        this->close();
    }

    R& caught_;
};

/// The shell among neighbours that only note what is asked of them.
class ShellTest : public ClientTest {
protected:
    explicit ShellTest(drive::Options options = {});

    /// Also forgets what the neighbours were asked on the way.
    void start(const std::string& account);
    ShellService& shell() { return game().services.get<ShellService>(); }
    /// Has the shell fetch the player information after the sandbox's player was changed.
    void sync();
    template <Route R>
    void catchDialog(R& arguments) {
        kit().dialogs.add<CaughtDialog<R>>(game().lifetime, kit(), arguments);
    }
    /// What the neighbours were asked since the last time.
    Texts calls() { return std::exchange(journal, {}); }

    Texts journal;
    /// Of the last fight asked for.
    FightCallbacks fight;
    /// Runs as the game is made, before the player information arrives.
    std::function<void(GameParts&)> onGame;
};

} // namespace ember
