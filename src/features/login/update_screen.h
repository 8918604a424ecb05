#pragma once

#include "contracts/client.h"
#include "features/login/resource_updater.h"
#include "features/login/server_info.h"
#include "kit/view.h"

namespace ember {

/// The first screen of every run: fetches the server configuration, and brings the app and its resources up
/// to date.
class UpdateScreen final : public View {
public:
    using ReadyHandler = std::function<void(const ServerInfo&)>;

    /// The screen has left the scene when `onReady` runs.
    UpdateScreen(Client& client, ReadyHandler onReady);

    void doGetServerInfo();

private:
    void onServerInfo(const std::string& body);
    void offerRetry();
    void doUpdate();
    void onUpdateEnded(UpdateResult result);
    void reportUpdateError(UpdateResult error);
    void leave();
    void say(const std::string& status) { ui.label("lbl_msg").setText(status); }

    Client& client_;
    ReadyHandler onReady_;
    ServerInfo info_;
    ResourceUpdater updater_;
};

} // namespace ember
