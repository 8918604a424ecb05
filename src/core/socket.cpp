#include "core/socket.h"

namespace ember {

Socket::Socket(Scheduler& scheduler, Owner owner, std::string host, int port, bool retry, Events events)
    : scheduler_(scheduler),
      owner_(std::move(owner)),
      host_(std::move(host)),
      port_(port),
      retry_(retry),
      events_(std::move(events)) {}

Socket::~Socket() {
    stopTimers();
}

void Socket::connect() {
    stopTimers();
    connection_.close();
    connected_ = false;
    elapsed_ = 0;
    connection_.open(host_, port_);
    poller_ = scheduler_.scheduleGlobal(lifetime_, pollSeconds, [this] { poll(); });
}

void Socket::close() {
    stopTimers();
    connection_.close();
    connected_ = false;
    emit(events_.onClosed);
}

bool Socket::send(std::string_view bytes) {
    return connected_ && connection_.send(bytes);
}

void Socket::poll() {
    const Owner alive = lifetime_;
    if (!connected_) {
        elapsed_ += pollSeconds;
        if (connection_.poll() == TcpConnection::State::Open) {
            connected_ = true;
            emit(events_.onConnected);
        } else if (elapsed_ >= giveUpSeconds) {
            drop(events_.onConnectFailed);
            return;
        } else if (connection_.state() == TcpConnection::State::Closed) {
            connection_.open(host_, port_); // refused: the next tick tries again
            return;
        }
        if (alive.expired() || !connected_) return;
    }
    const bool open = connection_.poll() == TcpConnection::State::Open;
    if (std::string bytes = connection_.take(); !bytes.empty() && events_.onData && !owner_.expired()) {
        events_.onData(bytes);
        if (alive.expired() || !connected_) return;
    }
    if (!open) drop(events_.onLost);
}

void Socket::drop(const Callback& reason) {
    const Owner alive = lifetime_;
    stopTimers();
    connection_.close();
    connected_ = false;
    emit(events_.onClosed);
    if (alive.expired()) return;
    emit(reason);
    if (alive.expired() || !retry_) return;
    reconnect_ = scheduler_.performWithDelayGlobal(lifetime_, retrySeconds, [this] { connect(); });
}

void Socket::stopTimers() {
    poller_.cancel();
    reconnect_.cancel();
}

void Socket::emit(const Callback& event) const {
    if (event && !owner_.expired()) event();
}

} // namespace ember
