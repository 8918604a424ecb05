#include "features/login/server_list_dialog.h"

namespace ember {

std::string stateBadge(const ServerEntry& server) {
    constexpr int crowded = 3;
    return server.state == crowded ? "res/ui/images2/img_198.png" : "res/ui/images2/img_197.png";
}

void ServerListDialog::onShow(const route::LoginServer&) {
    // Only the latest server is remembered.
    fill(ui.in("btn_server1"), servers_.recent());
    for (const char* place : {"btn_server2", "btn_server3"}) fill(ui.in(place), std::nullopt);
    ui.list("scv_serverlist")
        .setRows(servers_.all().size(),
                 [this, all = servers_.all()](Node& cell, std::size_t index) { fill(cell, all[index]); });
}

void ServerListDialog::fill(const Ui& place, const std::optional<ServerEntry>& server) {
    place.label("lbl_name").setText(server ? server->name : tr("无"));
    place.node("img_state").setVisible(server.has_value());
    place.root().setOpacity(server ? 1 : 0.55);
    if (server) place.image("img_state").setPicture(stateBadge(*server));
    onClick(place.root(), [this, server] {
        if (!server) return;
        servers_.choose(server);
        close();
    });
}

} // namespace ember
