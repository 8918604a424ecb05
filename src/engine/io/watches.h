#pragma once

#include <functional>
#include <vector>

#include "engine/base/lifetime.h"

namespace ember {

class Dispatcher;

/// What a descriptor waits for now; none below 0.
struct Waiting {
    int descriptor = -1;
    bool read = false;
    bool write = false;
};

/// The descriptors that the loop watches besides input, such as the chat's socket. The loop sleeps until one
/// is ready, as it does until input or the next timer, and `Engine::advance` hands each one that is ready to
/// its handler: nothing polls them on a timer.
class Watches {
public:
    /// `waiting` is asked anew each time, so a descriptor may change or come and go; `onReady` runs on the
    /// loop's thread. Both end with `owner`.
    void watch(Owner owner, std::function<Waiting()> waiting, Callback onReady);
    /// The same for a number of descriptors that changes, as the transfers of the HTTP client have: its
    /// handler runs once when any of them is ready.
    void watchAll(Owner owner, std::function<std::vector<Waiting>()> waiting, Callback onReady);
    /// What to wait for now, of the watches whose owner lives.
    std::vector<Waiting> waiting() const;
    /// Whether one is ready now, without waiting.
    bool anyReady() const;
    /// Runs the handler of each one that is ready now.
    void runReady(Dispatcher& dispatcher);

private:
    struct Entry {
        Owner owner;
        std::function<std::vector<Waiting>()> waiting;
        Callback onReady;
    };
    /// The entries whose descriptor is ready now.
    std::vector<Entry> ready() const;

    std::vector<Entry> entries_;
};

} // namespace ember
