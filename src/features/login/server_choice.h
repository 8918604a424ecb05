#pragma once

#include "core/session.h"
#include "engine/base/lifetime.h"

namespace ember {

class KeyValueStore;

/// The game servers on offer, the one chosen, and the one played on last.
class ServerChoice {
public:
    ServerChoice(Session& session, KeyValueStore& store) : session_(session), store_(store) {}

    /// Starts on the server used last if it is still listed, else on the newest.
    void offer(std::vector<ServerEntry> servers);
    void choose(std::optional<ServerEntry> server);
    /// The chosen server becomes the recent one.
    void remember();

    /// The newest first.
    const std::vector<ServerEntry>& all() const { return servers_; }
    const std::optional<ServerEntry>& chosen() const { return session_.server; }
    const std::optional<ServerEntry>& recent() const { return recent_; }

    Signal<> changed;

private:
    std::optional<ServerEntry> listed(int index) const;

    Session& session_;
    KeyValueStore& store_;
    std::vector<ServerEntry> servers_;
    std::optional<ServerEntry> recent_;
};

} // namespace ember
