#pragma once

#include "contracts/client.h"
#include "features/login/server_choice.h"
#include "features/login/server_info.h"
#include "kit/title_scene.h"
#include "kit/view.h"

namespace ember {

/// The title with the account, the chosen server and the login button. It lasts for the whole run.
class LoginScreen final : public View {
public:
    LoginScreen(Client& client, ServerChoice& servers, Callback onLogin);

    /// Puts it on the running scene.
    void open();
    void doEnterLogin(const ServerInfo& info);
    void showAccount(const std::string& name);
    /// The login button takes no touches for a moment.
    void lockButton();

private:
    void showChosenServer();
    void offerNewestServer();
    void flipServer();
    void switchAccount();
    void tapVersion();

    Client& client_;
    ServerChoice& servers_;
    Skeleton& title_;
    /// While the newest server is chosen through its label: the one that the label leads back to.
    std::optional<ServerEntry> selectServer_;
    int testClickCount_ = 0;
    bool isTestMode_ = false;
};

} // namespace ember
