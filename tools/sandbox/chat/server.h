#pragma once

#include <memory>

#include "sandbox/chat/room.h"

namespace sandbox::chat {

/// The chat server on loopback: it listens on a port of its own and does its work when polled, on the
/// thread that polls it.
class Server {
public:
    /// Port 0 takes a free one.
    Server(Realm& realm, std::int32_t loginKey, int port = 0);
    ~Server();

    /// Accepts, reads, handles and writes all that is ready, without waiting; then lets the room's computer
    /// players talk.
    void poll();
    /// "127.0.0.1:PORT".
    const std::string& address() const { return address_; }

    Room room;

private:
    struct Network;
    std::unique_ptr<Network> network_;
    std::string address_;
};

} // namespace sandbox::chat

namespace sandbox::chat {

/// Lets the computer players of the population who have something to say talk.
void seatChatters(Room& room, const Realm& realm, const std::string& resourceFolder);

} // namespace sandbox::chat
