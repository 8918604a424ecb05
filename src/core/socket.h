#pragma once

#include <memory>

#include "core/scheduler.h"
#include "engine/io/tcp.h"

namespace ember {

/// A TCP client socket on the global timers. It keeps trying to connect for a few seconds, hears of bytes as
/// the loop wakes for them, and with `retry` on connects again some seconds after a failure or a loss.
/// Leaving the game, which cancels every global timer, stops its attempts.
class Socket {
public:
    /// Between two attempts at a connect that was refused.
    static constexpr double pollSeconds = 0.05;
    static constexpr double giveUpSeconds = 3;
    static constexpr double retrySeconds = 5;

    /// Each ends with its owner.
    struct Events {
        Owned<void()> onConnected;
        Owned<void(std::string_view bytes)> onData;
        Owned<void()> onClosed;
        Owned<void()> onLost;
        Owned<void()> onConnectFailed;
    };

    Socket(Scheduler& scheduler, Watches& watches, std::string host, int port, bool retry, Events events);
    Socket(const Socket&) = delete;
    ~Socket();

    void connect();
    /// Ends the connection and every timer, a pending reconnect too, and reports the closed event.
    void close();
    /// Only while connected; false when the bytes were dropped.
    bool send(std::string_view bytes);
    bool isConnected() const { return connected_; }

private:
    /// The descriptor is ready: the connect has come through or failed, or bytes have come.
    void onReady();
    /// A refused connect is tried again a moment later.
    void attemptSoon();
    void drop(const Owned<void()>& reason);
    void stopTimers();

    Scheduler& scheduler_;
    const std::string host_;
    const int port_;
    const bool retry_;
    Events events_;
    TcpConnection connection_;
    bool connected_ = false;
    Timer attempt_;
    Timer giveUp_;
    Timer reconnect_;
    Lifetime lifetime_;
};

} // namespace ember
