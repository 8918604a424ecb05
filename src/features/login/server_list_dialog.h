#pragma once

#include "features/login/server_choice.h"
#include "kit/view.h"

namespace ember {

namespace route {

/// The recent server and the list of all.
struct LoginServer {
    static constexpr std::string_view name = "LoginServer";
};

} // namespace route

/// The picture that says how busy a server is.
std::string stateBadge(const ServerEntry& server);

class ServerListDialog final : public Dialog<route::LoginServer> {
public:
    ServerListDialog(Kit& shared, ServerChoice& servers)
        : Dialog(shared, "res/ui/login_dialog_server.json"), servers_(servers) {}

private:
    void onShow(const route::LoginServer&) override;
    void fill(const Ui& place, const std::optional<ServerEntry>& server);

    ServerChoice& servers_;
};

} // namespace ember
