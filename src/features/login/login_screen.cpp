/*
 * Shows the title, the account and the chosen server, and turns touches into calls on the
 * platform, the login service or the shared `ServerChoice`. The server labels follow the `changed`
 * signal and the account label follows `signedIn`, so changes made in other dialogs show up here
 * too. `open` puts the view on the scene; `doEnterLogin` then fills it from the server
 * information. The label for the newest server is a toggle whose state is `selectServer_`.
 */
#include "features/login/login_screen.h"

#include "contracts/login.h"
#include "engine/base/utf8.h"
#include "features/login/account_form.h"
#include "features/login/server_list_dialog.h"
#include "kit/info_dialogs.h"

namespace ember {
namespace {

constexpr Color newestColor{255, 240, 0};
constexpr Color recentColor{255, 241, 197};

} // namespace

LoginScreen::LoginScreen(Client& client, ServerChoice& servers, Callback onLogin)
    : View(client.kit, "res/ui/login.json"),
      client_(client),
      servers_(servers),
      title_(addTitleScene(ui.node("Panel_31"))) {
    onClick("login_button", [this, onLogin = std::move(onLogin)] {
        title_.stop();
        onLogin();
    });
    onClick("img_select", [this] { showDialog(route::LoginServer{}); });
    onClick("img_isnew", [this] { flipServer(); });
    onClick("img_name", [this] { switchAccount(); });
    onClick("lbl_ver", [this] { tapVersion(); });
    onClick("btn_new", [this] { client_.services.get<LoginService>().getNews(false); });
    // Tied to this view's `lifetime`, as is the platform signal below.
    servers.changed.connect(lifetime, [this] { showChosenServer(); });
    client.platform.signedIn.connect(lifetime, [this](const std::string& name) { showAccount(name); });
}

void LoginScreen::open() {
    constexpr double stillFor = 0.2;
    kit.sounds.playGameMusic("bg1");
    kit.stage.scene().attach(share(root()));
    ui.node("login_button")
        .setTouchable(true); // leaving the game may have cancelled the timer that does this
    scheduleNodeOnce(title_, stillFor, [this] { title_.play(0); });
    showAccount(kit.engine.store.get(stored::loginName));
}

void LoginScreen::doEnterLogin(const ServerInfo& info) {
    ui.label("lbl_ver").setText(tr("Ver. ") + kit.config.getCurVersion());
    if (info.news) showDialog(route::InfoDialog{tr("公告"), *info.news});
    // The list has to be offered first, because `offerNewestServer` reads it back from `servers_`.
    servers_.offer(info.serverlist.value_or(std::vector<ServerEntry>()));
    offerNewestServer();
    // Thrown only after the view has been set to an empty list, so it does not go on showing
    // servers from an earlier call.
    if (!info.serverlist) throw Error("invalid server list");

    Platform& platform = client_.platform;
    platform.isSignedIn() ? showAccount(platform.signIn.loginId) : platform.doLogin();
}

void LoginScreen::showAccount(const std::string& name) {
    constexpr std::size_t longest = 14;
    // Keeps the end of a long name: a plain ASCII name of 16 bytes loses its first two.
    ui.label("lbl_loginname").setText(std::string(utf8::lastBytes(name, longest)));
}

void LoginScreen::lockButton() {
    constexpr double seconds = 2;
    Node& button = ui.node("login_button");
    button.setTouchable(false);
    // A weak reference, as the button may be gone when the two seconds are over.
    after(seconds, [weak = weakOf(button)] {
        if (const auto shown = weak.lock()) shown->setTouchable(true);
    });
}

void LoginScreen::showChosenServer() {
    const auto& server = servers_.chosen();
    ui.label("lbl_serverName").setText(server ? server->name : "");
    ui.image("img_serverState").setPicture(server ? stateBadge(*server) : "");
}

void LoginScreen::offerNewestServer() {
    // An empty `selectServer_` means that the label offers the newest server, so the next press
    // leads there.
    selectServer_.reset();
    ui.node("img_isnew").setVisible(!servers_.all().empty());
    if (servers_.all().empty()) return;
    ui.label("lbl_isnew").setText(tr("最新服:{1}", servers_.all().front().name));
    ui.label("lbl_isnew").setColor(newestColor);
}

// With A chosen and N newest, the first press keeps A in `selectServer_`, chooses N and lets the
// label offer A. The second press chooses A again and lets the label offer N.
void LoginScreen::flipServer() {
    if (selectServer_) {
        servers_.choose(selectServer_);
        return offerNewestServer();
    }
    // Kept before `choose` replaces the choice; with no server chosen there is nothing to lead
    // back to, and the press does nothing.
    selectServer_ = servers_.chosen();
    if (!selectServer_) return;
    servers_.choose(servers_.all().front());
    ui.label("lbl_isnew").setText(tr("最近登录:{1}", selectServer_->name));
    ui.label("lbl_isnew").setColor(recentColor);
}

void LoginScreen::switchAccount() {
    if (!servers_.chosen() || servers_.chosen()->url.empty()) return toast(tr("请选择服务器"));
    client_.platform.doLogout();
}

void LoginScreen::tapVersion() {
    constexpr int quietTaps = 4;
    EditBox& box = ui.edit("txt_password");
    // The count is compared before it grows: taps one to four see 0 to 3, and the fifth sees 4 and
    // shows the box.
    if (testClickCount_++ >= quietTaps) {
        box.setVisible(true);
        isTestMode_ = true;
    }
    // From the fifth tap on, each further tap compares the box with the password until they match.
    if (!isTestMode_) return;
    testClickCount_ = 0;
    const std::string& password = kit.config.settings.testPassword;
    // With no password configured the test list cannot be reached, not even with an empty box.
    if (password.empty() || box.text() != password) return;
    // The count is 0 by now, so it takes five more taps to get here again.
    isTestMode_ = false;
    alertYesNo({tr("调试"), tr("是否切换至测试服列表？"), [this] {
                    kit.config.isTest = true;
                    client_.services.get<LoginService>().doStartAutoUpdate();
                }});
}

} // namespace ember
