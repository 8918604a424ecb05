/*
 * Drives one non-blocking TCP connection from name lookup through connect to buffered sending and
 * receiving. `open` connects at once for a numeric address, or starts a lookup thread whose result
 * `poll` picks up. From then on `poll` carries the state from Connecting to Open and moves bytes
 * between the socket and the two buffers. Every failure ends in `fail`, which leaves the state
 * Closed, and `waiting` names the descriptor that will next have news.
 */
#include "engine/io/tcp.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace ember {
namespace {

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses resolve(const std::string& host, int port, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | flags;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    // A failed lookup becomes null, which callers test for.
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) found = nullptr;
    return {found, freeaddrinfo};
}

int nonBlockingSocket(const addrinfo& address) {
    const int made =
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (made < 0) return -1;
    const int on = 1;
    // Small messages go out at once instead of being gathered into larger packets.
    setsockopt(made, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return made;
}

} // namespace

/// A lookup of a host name on its own thread. The thread holds it too, so whichever ends last frees it; the
/// connection only reads it once `ready` has been signalled.
struct TcpConnection::Lookup {
    int ready = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::mutex mutex;
    Addresses found{nullptr, freeaddrinfo};
    // Tells a lookup that found nothing from one still running, as `found` is null in both.
    bool done = false;

    Lookup() = default;
    Lookup(const Lookup&) = delete;
    ~Lookup() {
        if (ready >= 0) ::close(ready);
    }
};

void TcpConnection::open(const std::string& host, int port) {
    close();
    if (port < 1 || port > 65535) return;
    // A numeric address needs no lookup, and is the usual case.
    if (const Addresses numeric = resolve(host, port, AI_NUMERICHOST)) return connectTo(*numeric);
    auto lookup = std::make_shared<Lookup>();
    if (lookup->ready < 0) return;
    state_ = State::Connecting;
    lookup_ = lookup;
    // The thread captures the lookup and copies of the arguments, not the connection, which may be
    // closed or destroyed meanwhile.
    std::thread([lookup, host, port] {
        Addresses found = resolve(host, port, 0);
        {
            const std::lock_guard held(lookup->mutex);
            lookup->found = std::move(found);
            lookup->done = true;
        }
        // Signalled only after the result is stored, so a reader woken by it finds `done` set.
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(lookup->ready, &one, sizeof one);
    }).detach();
}

void TcpConnection::finishLookup() {
    Addresses found{nullptr, freeaddrinfo};
    {
        // The lock must be released before `lookup_.reset()`, which may free the mutex itself.
        const std::lock_guard held(lookup_->mutex);
        if (!lookup_->done) return;
        found = std::move(lookup_->found);
    }
    lookup_.reset();
    // Stands if no address was found; otherwise `connectTo` decides. Only the first address of the
    // list is tried.
    state_ = State::Closed;
    if (found) connectTo(*found);
}

void TcpConnection::connectTo(const addrinfo& address) {
    socket_ = nonBlockingSocket(address);
    if (socket_ < 0) return;
    if (::connect(socket_, address.ai_addr, address.ai_addrlen) == 0) {
        state_ = State::Open;
    } else if (errno == EINPROGRESS) {
        state_ = State::Connecting;
    } else {
        fail();
    }
}

Waiting TcpConnection::waiting() const {
    // Comes first because the state is Connecting during a lookup too, while there is no socket
    // yet.
    if (lookup_) return {lookup_->ready, true, false};
    if (state_ == State::Connecting) return {socket_, false, true};
    // Room to write is asked for only while bytes are queued; an idle socket nearly always has
    // room and would end every wait at once.
    if (state_ == State::Open) return {socket_, true, !unsent_.empty()};
    return {};
}

TcpConnection::State TcpConnection::poll() {
    if (lookup_) {
        finishLookup();
        if (lookup_) return state_;
    }
    if (state_ == State::Connecting) {
        int error = 0;
        socklen_t size = sizeof error;
        pollfd watched{socket_, POLLOUT, 0};
        // A time-out of 0 only looks. The socket turns writable when the connect has ended either
        // way, and `SO_ERROR` then tells success from failure.
        if (::poll(&watched, 1, 0) <= 0) return state_;
        if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            fail();
            return state_;
        }
        state_ = State::Open;
    }
    if (state_ == State::Open) {
        flush();
        receive();
    }
    return state_;
}

// True means that the bytes were queued while open; a failure in the write that follows shows in
// `state`.
bool TcpConnection::send(std::string_view bytes) {
    if (state_ != State::Open) return false;
    unsent_.append(bytes);
    flush();
    return true;
}

void TcpConnection::flush() {
    while (state_ == State::Open && !unsent_.empty()) {
        // MSG_NOSIGNAL: a peer that has gone makes an error, not a signal that ends the process.
        const ssize_t written = ::send(socket_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
        if (written > 0) {
            // The socket may take only a part: if it takes 4 of 10 bytes, the other 6 stay and the
            // loop tries again.
            unsent_.erase(0, static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            // A full socket buffer is no failure; the rest waits for the next `flush`.
            if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) fail();
            return;
        }
    }
}

// Reads until the socket is empty, the connection ends or an error comes.
void TcpConnection::receive() {
    std::array<char, 16384> chunk{};
    while (state_ == State::Open) {
        const ssize_t read = ::recv(socket_, chunk.data(), chunk.size(), 0);
        if (read > 0) {
            received_.append(chunk.data(), static_cast<std::size_t>(read));
        } else if (read < 0 && errno == EINTR) {
            continue;
        } else {
            // 0 is the peer's orderly close.
            if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) fail();
            return;
        }
    }
}

// Keeps `received_`, so that what came before the peer closed can still be taken; `close` discards
// that too.
void TcpConnection::fail() {
    // A lookup on its way is let go: its thread ends by itself.
    lookup_.reset();
    // The exchange makes a second call harmless, as the descriptor is already -1.
    if (socket_ >= 0) ::close(std::exchange(socket_, -1));
    state_ = State::Closed;
    unsent_.clear();
}

void TcpConnection::close() {
    fail();
    received_.clear();
}

} // namespace ember
