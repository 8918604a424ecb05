/*
 * Lets the main loop sleep in SDL's event wait and still wake when a watched descriptor becomes
 * ready. `sleep` hands the descriptors to a helper thread as a numbered round; the thread polls
 * them and pushes an SDL event when one is ready. After waking, `sleep` knocks on `stop_` and
 * waits until the thread has finished the round. The mutex guards the round numbers, the list and
 * the quit flag.
 */
#include "engine/io/waker.h"

#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>

namespace ember {
namespace {

/// SDL counts the users of its events, so the waker may start them before or beside the window.
std::uint32_t registeredEvent() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return static_cast<std::uint32_t>(-1);
    return SDL_RegisterEvents(1);
}

} // namespace

Waker::Waker()
    : stop_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), event_(registeredEvent()), thread_([this] { run(); }) {}

Waker::~Waker() {
    {
        const std::lock_guard held(mutex_);
        quitting_ = true;
    }
    // The thread is either waiting for a round or inside `poll`: the notification reaches the
    // first, the knock the second.
    changed_.notify_all();
    knock();
    // The join comes before the close because the thread may still be polling `stop_`.
    thread_.join();
    if (stop_ >= 0) ::close(stop_);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Waker::sleep(const std::vector<Waiting>& waiting, int milliseconds) {
    if (waiting.empty() || milliseconds <= 0 || stop_ < 0 || event_ == static_cast<std::uint32_t>(-1)) {
        // With null the event stays in the queue for the loop to fetch.
        SDL_WaitEventTimeout(nullptr, milliseconds);
        return;
    }
    std::uint64_t round = 0;
    {
        const std::lock_guard held(mutex_);
        waiting_ = waiting;
        // Differing from `done_` is what starts the thread: `round_` goes from 4 to 5, and the
        // thread answers by setting `done_` to 5.
        round = ++round_;
    }
    changed_.notify_all();
    SDL_WaitEventTimeout(nullptr, milliseconds);
    // The loop may close a descriptor as soon as it runs: the thread lets go of them first.
    knock();
    std::unique_lock held(mutex_);
    changed_.wait(held, [&] { return done_ == round; });
    // Only after the round has ended: drained earlier, the knock could be lost and the thread
    // would stay in `poll`.
    drain();
}

std::uint64_t Waker::wakes() const {
    const std::lock_guard held(mutex_);
    return wakes_;
}

void Waker::run() {
    std::unique_lock held(mutex_);
    for (;;) {
        changed_.wait(held, [this] { return quitting_ || done_ != round_; });
        if (quitting_) return;
        std::vector<pollfd> descriptors;
        for (const Waiting& each : waiting_)
            descriptors.push_back({each.descriptor,
                                   static_cast<short>((each.read ? POLLIN : 0) | (each.write ? POLLOUT : 0)),
                                   0});
        descriptors.push_back({stop_, POLLIN, 0});
        const std::uint64_t round = round_;
        // `poll` has no time limit, so the lock is released for `sleep` and the destructor to go
        // on; the thread works on its own copy of the list.
        held.unlock();
        int ready = 0;
        do {
            ready = ::poll(descriptors.data(), descriptors.size(), -1);
        } while (ready < 0 && errno == EINTR);
        // `stop_` is last in the list. If it was knocked on, the loop is already awake and needs
        // no event.
        const bool woken = ready > 0 && descriptors.back().revents == 0;
        if (woken) {
            SDL_Event wake{};
            wake.type = event_;
            SDL_PushEvent(&wake);
        }
        held.lock();
        if (woken) ++wakes_;
        // Set after a failed `poll` as well, or `sleep` would wait forever.
        done_ = round;
        changed_.notify_all();
    }
}

// The counter keeps the knock, so one that comes before the thread reaches `poll` still ends it.
void Waker::knock() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(stop_, &one, sizeof one);
}

void Waker::drain() const {
    std::uint64_t count = 0;
    // One read sets the counter back to 0, however many knocks it held.
    [[maybe_unused]] const auto read = ::read(stop_, &count, sizeof count);
}

} // namespace ember
