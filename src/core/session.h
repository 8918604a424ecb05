#pragma once

#include "core/value.h"

namespace ember {

/// One game server of the server list.
struct ServerEntry {
    int index = 0;
    std::string name;
    /// Where its commands are posted; empty for a server without an endpoint.
    std::string url;
    int state = 0;
    std::string chatserver;

    static ServerEntry from(const Value& entry) {
        return {entry["index"].integer(), entry["name"].text(), entry["url"].text(), entry["state"].integer(),
                entry["chatserver"].text()};
    }
};

/// Who speaks to which server. The login fills it, and every command carries it.
struct Session {
    std::optional<ServerEntry> server;
    /// 0 while no player is logged in.
    Amount uid = 0;
    std::string uidkey;
    /// The social-network account that the role is bound to; empty for none.
    std::string binding;
    std::string platformName;
    std::string languageType = "zh_cn";

    /// The device's clock minus the server's, in seconds.
    double timeDiff = 0;
    /// In hours.
    double serverTimeZone = 0;
};

} // namespace ember
