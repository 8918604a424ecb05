#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/watches.h"

struct addrinfo;

namespace ember {

/// One TCP connection that never blocks: every call does at once what it can, and `poll` moves it on. A host
/// name that is not a numeric address is looked up on a thread of its own, which only signals when it is
/// done.
class TcpConnection {
public:
    enum class State { Closed, Connecting, Open };

    TcpConnection() = default;
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;
    ~TcpConnection() { close(); }

    /// Starts one attempt to connect; the state tells how it went. A port outside 1 to 65535 leaves it
    /// closed, and so does a host that cannot be found, once the lookup has said so.
    void open(const std::string& host, int port);
    /// Finishes a connect that has come through, writes what waits to be sent and reads what has come. A
    /// connection that the peer closed, or that broke, is closed.
    State poll();
    State state() const { return state_; }
    /// What to wait for before `poll` has news: the lookup, the connect, bytes to read or room to write.
    Waiting waiting() const;

    /// What has been received since it was last taken.
    std::string take() { return std::exchange(received_, {}); }
    /// Queues the bytes and writes what it can; only while open.
    bool send(std::string_view bytes);
    void close();

private:
    struct Lookup;

    void connectTo(const addrinfo& address);
    void finishLookup();
    void flush();
    void receive();
    void fail();

    std::shared_ptr<Lookup> lookup_;
    int socket_ = -1;
    State state_ = State::Closed;
    std::string received_;
    std::string unsent_;
};

} // namespace ember
