#include "engine/io/tcp.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <utility>

namespace ember {
namespace {

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses resolve(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (port < 1 || port > 65535 || getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0)
        found = nullptr;
    return {found, freeaddrinfo};
}

int nonBlockingSocket(const addrinfo& address) {
    const int made =
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (made < 0) return -1;
    const int on = 1;
    setsockopt(made, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return made;
}

} // namespace

void TcpConnection::open(const std::string& host, int port) {
    close();
    const Addresses addresses = resolve(host, port);
    if (!addresses) return;
    socket_ = nonBlockingSocket(*addresses);
    if (socket_ < 0) return;
    if (::connect(socket_, addresses->ai_addr, addresses->ai_addrlen) == 0) {
        state_ = State::Open;
    } else if (errno == EINPROGRESS) {
        state_ = State::Connecting;
    } else {
        fail();
    }
}

TcpConnection::State TcpConnection::poll() {
    if (state_ == State::Connecting) {
        int error = 0;
        socklen_t size = sizeof error;
        pollfd watched{socket_, POLLOUT, 0};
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
            unsent_.erase(0, static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK) fail();
            return;
        }
    }
}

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

void TcpConnection::fail() {
    if (socket_ >= 0) ::close(std::exchange(socket_, -1));
    state_ = State::Closed;
    unsent_.clear();
}

void TcpConnection::close() {
    fail();
    received_.clear();
}

} // namespace ember
