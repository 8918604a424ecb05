#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/io/watches.h"

namespace ember {

/// Lets the window's loop sleep in SDL's wait for input and still wake when a watched descriptor is ready.
/// A helper thread sleeps in poll(2) on the descriptors while, and only while, the loop sleeps, and then
/// pushes an event that ends SDL's wait. It reads and writes nothing: the loop's one thread does that after
/// it wakes.
class Waker {
public:
    Waker();
    Waker(const Waker&) = delete;
    ~Waker();

    /// Sleeps up to `milliseconds`, until input comes or one of `waiting` is ready.
    void sleep(const std::vector<Waiting>& waiting, int milliseconds);
    /// How many times a descriptor ended a sleep.
    std::uint64_t wakes() const;

private:
    void run();
    void knock() const;
    void drain() const;

    const int stop_;
    const std::uint32_t event_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Waiting> waiting_;
    std::uint64_t round_ = 0;
    std::uint64_t done_ = 0;
    std::uint64_t wakes_ = 0;
    bool quitting_ = false;
    std::thread thread_;
};

} // namespace ember
