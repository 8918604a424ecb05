#pragma once

#include <memory>
#include <vector>

#include "engine/base/dispatcher.h"

namespace ember {

class Node;

/// A handle to a timer. Dropping it leaves the timer running; an empty or spent one does nothing.
class Timer {
public:
    void cancel();
    bool isRunning() const;

private:
    friend class TimerQueue;
    struct Entry;
    std::weak_ptr<Entry> entry_;
};

/// Timers in game time. One never fires in the frame that started it, and at most once a frame.
class TimerQueue {
public:
    explicit TimerQueue(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

    Timer after(Owner owner, double seconds, Callback callback);
    Timer every(Owner owner, double seconds, Callback callback);
    /// Held by a node: it pauses while the node is off the scene, as the node's actions do, and ends with
    /// the node.
    Timer every(Owner owner, double seconds, const Node& holder, Callback callback);

    /// Moves game time on; the timers that have become due wait for `fire`.
    void advance(double seconds);
    void fire();
    /// Seconds of game time since the engine started.
    double now() const { return now_; }
    double restsFor() const;

private:
    Timer start(Owner owner, double seconds, bool repeats, Callback callback, Weak<const Node> holder = {});

    Dispatcher& dispatcher_;
    double now_ = 0;
    std::vector<std::shared_ptr<Timer::Entry>> entries_;
    std::vector<std::shared_ptr<Timer::Entry>> due_;
};

} // namespace ember
