/*
 * Steers between the update screen, the login screen, the game login and character creation. The
 * update screen delivers the server information, the login screen opens with it, its button leads
 * to `doLogin`, and `GameLogin` reports back through `loggedIn`. From there the player enters the
 * game or first creates a character. The way back runs through `doExitGame` and the two account
 * switches, which act differently in the game, in character creation and at the title. `servers_`
 * is shared by reference with the login screen and the server list, so both see the same choice.
 */
#include "features/login/login.h"

#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "contracts/shell.h"
#include "features/login/account_form.h"
#include "features/login/config_query.h"
#include "features/login/language_dialog.h"
#include "features/login/server_list_dialog.h"
#include "kit/info_dialogs.h"
#include "model/commands.h"
#include "model/user.h"

namespace ember {

Login::Login(Client& client)
    : Component(client.kit), client_(client), servers_(kit.session, kit.engine.store), gameLogin_(client) {
    kit.dialogs.add<ServerListDialog>(lifetime, kit, servers_);
    kit.dialogs.add<AccountForm>(lifetime, client);
    kit.dialogs.add<RoleChoice>(lifetime, client);
    kit.dialogs.add<LanguageDialog>(lifetime, client, *this);
    client.platform.accountFormWanted.connect(lifetime, [this] { showDialog(route::LoginAccount{}); });
    // A log-out is handled as a switch to no account; outside the game this asks the platform for
    // a new login.
    client.platform.loggedOut.connect(lifetime, [this] { switchAccount(""); });
    gameLogin_.loggedIn.connect(lifetime, [this](GameParts& game) { onLoggedIn(game); });
}

LoginScreen& Login::screen() {
    // Made on first use and then kept, so callers can rely on a screen at any time.
    if (!screen_) screen_ = std::make_unique<LoginScreen>(client_, servers_, [this] { doLogin(); });
    return *screen_;
}

void Login::doStartAutoUpdate() {
    // The screen is only detached, as `open` attaches the same one again after the update.
    if (screen_) screen_->root().detach();
    update_ = std::make_unique<UpdateScreen>(client_, [this](const ServerInfo& info) {
        // Stored before `doEnterLogin`, which reads it, and kept so that the language dialog can
        // enter the login again without another query.
        serverInfo_ = info;
        screen().open();
        doEnterLogin();
    });
    update_->doGetServerInfo();
}

void Login::doLogin(std::optional<std::vector<RoleEntry>> roles) {
    // A second call during a running login is dropped.
    if (gameLogin_.isRunning()) return;
    kit.session.languageType = "zh_tw";
    if (!servers_.chosen()) return toast(tr("请选择服务器"));
    servers_.remember();
    // Without a sign-in this only starts the platform's login; the game login needs another call
    // once that is done.
    if (!client_.platform.isSignedIn()) return client_.platform.doLogin();
    // Locked only after the checks above, so a press that was turned away leaves the button
    // usable.
    screen().lockButton();
    gameLogin_.start(std::move(roles));
}

void Login::onLoggedIn(GameParts& game) {
    // A player whose `ujob` is 0 is sent to character creation; others enter the game directly.
    if (game.user.ujob != 0) return game.services.get<ShellService>().doEnterGame();
    creation_ = std::make_unique<ChooseJob>(game, [this] { closeCreation(); });
    screen().root().setVisible(false);
}

void Login::closeCreation() {
    if (!creation_) return;
    creation_->root().removeFromParent();
    // This can run from the callback that `ChooseJob` itself holds, so the object is handed to the
    // dispatcher and not destroyed here. The move leaves `creation_` null, which makes a second
    // call return at once.
    kit.engine.dispatcher.retire(std::move(creation_));
    screen().root().setVisible(true);
}

void Login::doExitGame(const std::optional<std::vector<RoleEntry>>& reloginRoles) {
    kit.messages.purgeMessages();
    kit.stage.popScene();
    closeCreation();
    // With roles at hand the update is skipped and the login starts over directly.
    if (reloginRoles) return doLogin(reloginRoles);
    after(0, [this] { doStartAutoUpdate(); });
}

void Login::getNews(bool fromGame) {
    const std::string url =
        configUrl(kit, "servernews", {}, {{"sid", toText(client_.platform.server().index)}});
    // News asked for in the game is not shown to whoever logs in next.
    const Owner asker = fromGame && client_.game() ? client_.game()->lifetime : lifetime;
    kit.channel.post(asker, {.url = url, .onData = [this, fromGame](const std::string& body) {
                                 showNews(body, fromGame);
                             }});
}

void Login::showNews(const std::string& body, bool fromGame) {
    // A body that does not parse is read as an empty value.
    const auto news = readNews(Value::parse(body).value_or(Value())["news"]);
    // `InfoDialog` is used only when there is news and it was asked for outside the game; the
    // other cases go to `NoticeEvent`, with empty text if nothing was read.
    if (news && !fromGame) return showDialog(route::InfoDialog{tr("公告"), *news});
    showDialog(route::NoticeEvent{tr("公告"), news.value_or(Runs()), fromGame});
}

void Login::switchAccount(const std::string& result) {
    if (isInGame()) {
        client_.platform.clearSignIn();
        return leaveGame();
    }
    if (creation_) kit.dialogs.closeDialog(route::InfoDialog::name);
    returnToTitle([this, result] {
        takeSignIn(result);
        if (result.empty()) client_.platform.doLogin();
    });
}

void Login::newSwitchAccount(const std::string& result) {
    if (!isInGame()) return returnToTitle([this, result] { takeSignIn(result); });
    // The alert belongs to the game's lifetime, since its handler needs the game.
    kit.alerts.ok(client_.game()->lifetime, tr("注销游戏"), tr("切换账号成功，将返回至登录界面"),
                  [this, result] {
                      // The old sign-in is cleared before `takeSignIn` brings the new one, which
                      // would otherwise be cleared with it.
                      client_.platform.clearSignInIfExitNeedsRelogin();
                      leaveGame();
                      takeSignIn(result);
                  });
}

bool Login::isInGame() const {
    // A game exists from `beginGame` on, also during character creation, so the shell has to be
    // asked as well.
    return client_.game() && client_.game()->services.get<ShellService>().isInGame();
}

void Login::leaveGame() {
    kit.scheduler.unscheduleAllGlobal();
    // Dereferences the game without a check: call this only while there is one.
    client_.game()->services.get<ShellService>().doExitGame();
}

void Login::returnToTitle(const Callback& next) {
    if (!creation_) {
        kit.dialogs.closeDialog(route::LoginAccount::name);
        return next();
    }
    client_.platform.clearSignInIfExitNeedsRelogin();
    // Creation is closed before the game it was built on ends; `next` is handed to `endGame` to
    // follow that.
    const auto doExitJob = [this, next](const Logout&) {
        closeCreation();
        client_.endGame({lifetime, next});
    };
    request<Logout>({}, doExitJob, {.onUnanswered = next});
}

void Login::takeSignIn(const std::string& result) {
    if (!result.empty()) return client_.platform.loginByString(result);
    client_.platform.clearSignIn();
    screen().showAccount("");
}

} // namespace ember
