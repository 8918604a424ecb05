/*
 * Drives one TCP connection from two sides: the watch calls `onReady` when the descriptor is
 * ready, and global timers handle repeated attempts, giving up and reconnecting. Failures and
 * losses both end in `drop`, which reports them and may schedule the next `connect`. Event
 * handlers may close or destroy the socket, so the code checks for that after calling them.
 */
#include "core/socket.h"

namespace ember {

Socket::Socket(Scheduler& scheduler, Watches& watches, std::string host, int port, bool retry, Events events)
    : scheduler_(scheduler), host_(std::move(host)), port_(port), retry_(retry), events_(std::move(events)) {
    watches.watch(
        lifetime_, [this] { return connection_.waiting(); }, [this] { onReady(); });
}

Socket::~Socket() {
    // Ended first, so that nothing bound to this lifetime can run during the teardown.
    lifetime_.end();
    stopTimers();
}

void Socket::connect() {
    stopTimers();
    connection_.close();
    connected_ = false;
    connection_.open(host_, port_);
    // One limit spans all attempts: refused connects repeat every 0.05 seconds until 3 seconds
    // have passed since `connect`.
    giveUp_ = scheduler_.performWithDelayGlobal(lifetime_, giveUpSeconds, [this] {
        if (!connected_) drop(events_.onConnectFailed);
    });
    if (connection_.state() == TcpConnection::State::Closed) attemptSoon();
}

void Socket::attemptSoon() {
    if (attempt_.isRunning()) return;
    attempt_ = scheduler_.performWithDelayGlobal(lifetime_, pollSeconds, [this] {
        connection_.open(host_, port_);
        if (connection_.state() == TcpConnection::State::Closed) attemptSoon();
    });
}

void Socket::close() {
    stopTimers();
    connection_.close();
    connected_ = false;
    events_.onClosed();
}

bool Socket::send(std::string_view bytes) {
    return connected_ && connection_.send(bytes);
}

void Socket::onReady() {
    // A handler may destroy this socket; `alive` is a local copy, so it can still be asked when
    // the members are gone.
    const Owner alive = lifetime_;
    if (!connected_) {
        const TcpConnection::State state = connection_.poll();
        if (state == TcpConnection::State::Closed) return attemptSoon(); // refused
        if (state != TcpConnection::State::Open) return;
        connected_ = true;
        giveUp_.cancel();
        attempt_.cancel();
        events_.onConnected();
        if (alive.expired() || !connected_) return;
    }
    // The state is noted before the bytes are taken, so that data which came with the end of the
    // connection is delivered before the loss is reported.
    const bool open = connection_.poll() == TcpConnection::State::Open;
    if (std::string bytes = connection_.take(); !bytes.empty() && events_.onData) {
        events_.onData(bytes);
        if (alive.expired() || !connected_) return;
    }
    if (!open) drop(events_.onLost);
}

// The connection is already down when the handlers run, so they see `isConnected()` as false.
// `reason` refers to a member of `events_`, hence the check before it is called.
void Socket::drop(const Owned<void()>& reason) {
    const Owner alive = lifetime_;
    stopTimers();
    connection_.close();
    connected_ = false;
    events_.onClosed();
    if (alive.expired()) return;
    reason();
    if (alive.expired() || !retry_) return;
    reconnect_ = scheduler_.performWithDelayGlobal(lifetime_, retrySeconds, [this] { connect(); });
}

void Socket::stopTimers() {
    attempt_.cancel();
    giveUp_.cancel();
    reconnect_.cancel();
}

} // namespace ember
