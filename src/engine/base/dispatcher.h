#pragma once

#include <memory>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/lifetime.h"

namespace ember {

/// The door through which the engine calls the game: for timers, touches, replies and the host.
class Dispatcher {
public:
    /// Runs a handler; what it throws goes to `failed`.
    template <class Handler>
    void run(Handler&& handler) {
        ++depth_;
        try {
            handler();
        } catch (const std::exception& error) {
            report(error);
        }
        if (--depth_ == 0 && !(deferred_.empty() && retired_.empty())) settle();
    }

    /// Runs `work` as soon as the present handler has returned: the way to destroy the handler's own object.
    void defer(Owner owner, Callback work) {
        deferred_.push_back(ownedBy(std::move(owner), std::move(work)));
    }

    /// Keeps something alive until the present handler has returned.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }

    /// Does what was deferred and lets go of what was retired.
    void settle();

    Signal<const Error&> failed;

private:
    void report(const std::exception& error);

    int depth_ = 0;
    std::vector<Callback> deferred_;
    std::vector<std::shared_ptr<void>> retired_;
};

} // namespace ember
