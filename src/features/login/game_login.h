#pragma once

#include "contracts/client.h"
#include "features/login/role_choice.h"
#include "kit/component.h"

namespace ember {

class GameParts;

/// The way from the login button to a logged-in player: the account login, the choice of a role, the game
/// login and the server's clock.
class GameLogin final : public Component {
public:
    explicit GameLogin(Client& client) : Component(client.kit), client_(client) {}

    /// Roles that are given take the place of the account login.
    void start(const Value& roles);
    /// From its start until it has ended or failed.
    bool isRunning() const { return running_; }

    Signal<GameParts&> loggedIn;

private:
    /// `keyOrRoles` is the key of the player `uid`, or a list of roles.
    void chooseRole(Amount uid, const Value& keyOrRoles);
    void logIn(const RoleEntry& role);
    void onLogin(const Reply& reply, Amount uid);
    void onServerTime(const Reply& reply, Amount askedAt);
    /// Sends a command that the login cannot do without.
    void step(std::string command, ReplyHandler onReply);
    /// Gives the login up when `work` throws.
    void attempt(const Callback& work);
    void giveUp();
    Amount deviceTime() const { return floorWhole(kit.engine.clock.getSystemTime()); }

    Client& client_;
    bool running_ = false;
};

} // namespace ember
