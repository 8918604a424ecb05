/*
 * Signs the player in by name and password on the local platform. Showing the form fills in the
 * stored account and may log in at once; the button takes the same path through logIn. An accepted
 * account is stored and handed to the platform, which then carries on with the login.
 */
#include "features/login/account_form.h"

#include "features/login/commands.h"

namespace ember {
namespace {

constexpr const char* passwordKey = "login_password";

} // namespace

AccountForm::AccountForm(Client& client)
    : Dialog(client.kit, "res/ui/login-account.json"), platform_(client.platform) {
    onClick("btn_login", [this] { logIn(); });
}

void AccountForm::onShow(const route::LoginAccount&) {
    const std::string name = kit.engine.store.get(stored::loginName);
    const std::string password = kit.engine.credentials.load(passwordKey);
    ui.edit("pnl_username").setText(name);
    ui.edit("pnl_password").setText(password);
    // An account already signed in on the platform stops the automatic login, so the form then
    // waits for the button.
    if (!name.empty() && !password.empty() && platform_.signIn.loginId.empty()) logIn();
}

void AccountForm::logIn() {
    const SignIn account{ui.edit("pnl_username").text(), ui.edit("pnl_password").text()};
    if (account.loginId.empty() || account.loginSession.empty()) return toast(tr("请输入用户名和密码"));
    request<login::AccountLogin>(
        {platform_.platformName(), account.loginId, account.loginSession},
        [this, account](const auto&) { onAccepted(account); },
        {.onRefused = [this](const Reply& reply) { toast(reply.message()); }, .accountLevel = true});
}

void AccountForm::onAccepted(const SignIn& account) {
    kit.engine.store.set(stored::loginName, account.loginId);
    kit.engine.credentials.save(passwordKey, account.loginSession);
    // Set before onLoginSuccess, which thus runs with the new account in place.
    platform_.signIn = account;
    close();
    platform_.onLoginSuccess("local");
}

} // namespace ember
