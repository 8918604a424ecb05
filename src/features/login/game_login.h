#pragma once

#include "contracts/client.h"
#include "features/login/role_choice.h"
#include "kit/component.h"

namespace ember {
namespace login {
struct Entry;
struct ServerTime;
} // namespace login

class GameParts;

/// The way from the login button to a logged-in player: the account login, the choice of a role, the game
/// login and the server's clock.
class GameLogin final : public Component {
public:
    explicit GameLogin(Client& client) : Component(client.kit), client_(client) {}

    /// Roles that are given take the place of the account login.
    void start(std::optional<std::vector<RoleEntry>> roles);
    /// From its start until it has ended or failed.
    bool isRunning() const { return running_; }

    Signal<GameParts&> loggedIn;

private:
    /// Without roles, the account has the one player `alone`.
    void chooseRole(const std::vector<RoleEntry>& roles, const RoleEntry& alone);
    void logIn(const RoleEntry& role);
    void onLogin(const login::Entry& entry, Amount uid);
    void onServerTime(const login::ServerTime& time, Amount askedAt);
    /// The handler of a command that the login cannot do without: when it throws, the login is given up.
    template <class T>
    std::function<void(const T&)> guarded(std::function<void(const T&)> handler) {
        return [this, handler = std::move(handler)](const T& read) { attempt([&] { handler(read); }); };
    }
    /// Gives the login up when `work` throws.
    void attempt(const Callback& work);
    void giveUp();
    Amount deviceTime() const { return floorWhole(kit.engine.clock.getSystemTime()); }

    Client& client_;
    bool running_ = false;
};

} // namespace ember
