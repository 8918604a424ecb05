/*
 * Puts the chat room on TCP sockets with asio, all on the thread that calls poll(). Network gives
 * each accepted socket a session number, hands the bytes it reads to the room, and writes out what
 * the room passes back through its outlet. The connections map says which sessions are alive, and
 * end() takes a session out of it and tells the room. Sockets are served only while poll() runs
 * the io_context.
 */
#include "sandbox/chat/server.h"

#include <asio.hpp>

namespace sandbox::chat {
namespace {

using asio::ip::tcp;

struct Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(tcp::socket accepted) : socket(std::move(accepted)) {}

    tcp::socket socket;
    std::array<char, 8192> chunk{};
    // The front text is the one being written. A deque keeps it in place when more are pushed
    // behind it, which the write in progress relies on.
    std::deque<std::string> outbox;
    bool closing = false;
};

} // namespace

struct Server::Network {
    explicit Network(Room& chatRoom) : room(chatRoom) {}

    void accept() {
        // Only one accept is outstanding at a time; the handler asks for the next after setting up
        // this session.
        acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            if (error) return;
            const Room::Session session = nextSession++;
            // Lines are small and must go at once, not wait for the acknowledgement of the one before.
            asio::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            auto connection = std::make_shared<Connection>(std::move(socket));
            connections[session] = connection;
            room.opened(session);
            read(session, connection);
            accept();
        });
    }

    void read(Room::Session session, const std::shared_ptr<Connection>& connection) {
        connection->socket.async_read_some(
            asio::buffer(connection->chunk),
            [this, session, connection](const asio::error_code& error, std::size_t count) {
                if (error || connection->closing) return end(session);
                room.received(session, std::string_view(connection->chunk.data(), count));
                // Handling the bytes can make the room close this session, so look it up again
                // before reading on.
                if (connections.contains(session)) read(session, connection);
            });
    }

    void send(Room::Session session, std::string bytes) {
        const auto found = connections.find(session);
        if (found == connections.end()) return;
        const auto& connection = found->second;
        connection->outbox.push_back(std::move(bytes));
        // A size of 1 means no write is under way. With three sends in a row, the first starts
        // writing and the other two wait for write() to reach them, so texts never interleave.
        if (connection->outbox.size() == 1) write(session, connection);
    }

    void write(Room::Session session, const std::shared_ptr<Connection>& connection) {
        asio::async_write(connection->socket, asio::buffer(connection->outbox.front()),
                          [this, session, connection](const asio::error_code& error, std::size_t) {
                              if (error) return end(session);
                              connection->outbox.pop_front();
                              if (!connection->outbox.empty()) write(session, connection);
                          });
    }

    // May be called twice for one session: closing the socket makes pending reads and writes
    // finish with an error, and their handlers come back here and find nothing. Numbers are not
    // reused, so a late handler cannot end a newer session.
    void end(Room::Session session) {
        const auto found = connections.find(session);
        if (found == connections.end()) return;
        // A copy, not a reference, as the erase below destroys the map's own pointer.
        const auto connection = found->second;
        connections.erase(found);
        connection->closing = true;
        asio::error_code ignored;
        connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
        connection->socket.close(ignored);
        room.closed(session);
    }

    Room& room;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::map<Room::Session, std::shared_ptr<Connection>> connections;
    Room::Session nextSession = 1;
};

// The room is built before network_, so its outlet must not be called until the constructor has
// set network_.
Server::Server(Realm& realm, std::int32_t loginKey, int port)
    : room(realm, loginKey,
           {[this](Room::Session session, std::string bytes) { network_->send(session, std::move(bytes)); },
            [this](Room::Session session) { network_->end(session); }}),
      network_(std::make_unique<Network>(room)) {
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<asio::ip::port_type>(port));
    tcp::acceptor& acceptor = network_->acceptor;
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
    // Read back from the socket, because port 0 leaves the choice to the system.
    address_ = "127.0.0.1:" + std::to_string(acceptor.local_endpoint().port());
    network_->accept();
}

Server::~Server() {
    for (auto& [session, connection] : network_->connections) {
        asio::error_code ignored;
        connection->socket.close(ignored);
    }
    network_->connections.clear();
}

void Server::poll() {
    network_->io.poll();
    // An io_context that has run out of work stays stopped, and a later poll() would do nothing
    // without this.
    network_->io.restart();
    room.tick();
    // A second round, for what the players' talk has just queued.
    network_->io.poll();
    network_->io.restart();
}

} // namespace sandbox::chat
