/*
 * Carries a login through a chain of asynchronous steps: account login or given roles, choice of a
 * role, the entry request, then the server's clock. Each step starts the next from its reply
 * handler. `running_` marks the chain as busy; it is cleared by the last step, by `giveUp`, and
 * while the role dialog waits for the player. The game object comes into being in `onLogin`, so a
 * failure after that point also has to end the game.
 */
#include "features/login/game_login.h"

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "features/login/commands.h"
#include "model/user.h"

namespace ember {

void GameLogin::start(std::optional<std::vector<RoleEntry>> roles) {
    running_ = true;
    // An account switch that names no role logs in as the platform's account does.
    if (roles && !roles->empty()) {
        // The vector is moved into the closure because the parameter is gone by the time the timer
        // runs.
        after(0, [this, roles = std::move(*roles)] { chooseRole(roles, {}); });
    } else {
        // The account's answer holds the key of its one player, or a list of roles.
        const auto onAccount = [this](const AccountLogin& login) {
            chooseRole(login.roles, {login.uid, login.key});
        };
        attempt([&] {
            client_.platform.doGameLogin(lifetime, client_.platform.server().index, onAccount,
                                         [this] { giveUp(); });
        });
    }
    client_.tables.loadStaticTables(kit.engine.resources);
}

void GameLogin::chooseRole(const std::vector<RoleEntry>& roles, const RoleEntry& alone) {
    if (roles.empty()) return logIn(alone);
    if (roles.size() == 1) return logIn(roles.front());
    running_ = false; // the dialog covers the login button
    const std::function onChosen = [this](const RoleEntry& role) { logIn(role); };
    // At least two roles are left at this point, so both indexes exist.
    showDialog(route::ChoseAccounts{{roles[0], roles[1]}, {lifetime, onChosen}});
}

void GameLogin::logIn(const RoleEntry& role) {
    constexpr double pause = 1;
    running_ = true;
    kit.session.uid = role.uid;
    kit.session.uidkey = role.uidkey;
    kit.session.binding = role.binding;
    // If the report throws, `attempt` gives up and rethrows, so the entry request below is not
    // scheduled.
    attempt([this] { client_.platform.reportLogin(); });
    // The uid is copied, as `role` is a reference that need not last until the timer or the reply.
    after(pause, [this, uid = role.uid] {
        request<login::Entry>({},
                              guarded<login::Entry>([this, uid](const auto& entry) { onLogin(entry, uid); }),
                              {.onRefused =
                                   [this](const Reply& reply) {
                                       toast(reply.message());
                                       giveUp();
                                   },
                               .onUnanswered = [this] { giveUp(); }});
    });
}

void GameLogin::onLogin(const login::Entry& entry, Amount uid) {
    // Comes first, since the lines below write into the new game.
    GameParts& game = client_.beginGame();
    game.services.get<ShellService>().onLoadUinfo(entry.uinfo);
    game.user.newPlayerWelfare = entry.welfare;
    game.user.mapid = entry.uinfo.nowmid;
    game.user.uid = kit.session.uid = uid;
    const std::string device = client_.platform.getDeviceInfo();
    request<login::ServerTime>({},
                               guarded<login::ServerTime>([this, askedAt = deviceTime()](const auto& time) {
                                   onServerTime(time, askedAt);
                               }),
                               {.onRefused =
                                    [this](const Reply& reply) {
                                        toast(reply.message());
                                        giveUp();
                                    },
                                .onUnanswered = [this] { giveUp(); }});
    // The login does not wait for this reply.
    request<login::PhoneType>({device}, {}, {.onRefused = unmentioned});
}

void GameLogin::onServerTime(const login::ServerTime& time, Amount askedAt) {
    kit.session.serverTimeZone = time.zone;
    // Takes the middle of the round trip as the moment the server read its clock. Asked at 1000,
    // answered at 1010 with server time 995, the result is 1005 - 995 = 10: the device is 10
    // ahead. The cast comes before the division, so an odd sum keeps its half.
    kit.session.timeDiff = static_cast<double>(askedAt + deviceTime()) / 2 - time.time;
    running_ = false;
    // The game may have ended while the request was under way.
    if (GameParts* game = client_.game()) loggedIn(*game);
}

void GameLogin::attempt(const Callback& work) {
    try {
        work();
    } catch (const std::exception&) {
        // `onServerTime` clears `running_` before it emits `loggedIn`, so an exception from a
        // listener is passed on without ending the game.
        if (running_) giveUp();
        throw;
    }
}

void GameLogin::giveUp() {
    running_ = false;
    // Before `onLogin` has run there may be no game to end.
    if (client_.game()) client_.endGame({});
}

} // namespace ember
