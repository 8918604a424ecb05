#pragma once

#include <memory>

#include "sandbox/sandbox.h"

namespace sandbox {

/// Serves a sandbox over HTTP, on loopback only, for as long as it lives.
class Server {
public:
    /// The longest body of a request; a longer one is refused as it comes. Error reports, the longest that
    /// the client posts, are far shorter.
    static constexpr std::size_t maxBody = std::size_t{4} << 20;

    /// Port 0 takes a free one. `afterRequest` runs while no other request does.
    Server(Sandbox& sandbox, int port, std::function<void()> afterRequest = {});
    ~Server();

    /// "127.0.0.1:PORT".
    const std::string& address() const { return address_; }

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
    std::string address_;
};

} // namespace sandbox
