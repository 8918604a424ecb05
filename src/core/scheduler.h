#pragma once

#include "engine/scene/timer_queue.h"

namespace ember {

class Node;

/// The global timers, in game time. Each ends with its owner, and all of them when the player leaves.
class Scheduler {
public:
    explicit Scheduler(TimerQueue& queue) : queue_(queue) {}

    /// An interval of 0 is every frame.
    Timer scheduleGlobal(Owner owner, double interval, Callback tick);
    /// Pauses while `holder` is off the scene, and ends with it.
    Timer scheduleGlobal(Owner owner, double interval, const Node& holder, Callback tick);
    /// A delay of 0 is the next frame.
    Timer performWithDelayGlobal(Owner owner, double delay, Callback callback);
    /// Ticks with count - 1, count - 2 ... 0, then calls `onDone`.
    Timer scheduleGlobalWithTime(Owner owner, double interval, int count, std::function<void(int left)> tick,
                                 Callback onDone = {});
    void unscheduleAllGlobal();

private:
    Timer remember(Timer timer);

    TimerQueue& queue_;
    std::vector<Timer> timers_;
};

/// Timers bound to a node: they pause while it is off the scene, and end with its actions.
void scheduleNode(Node& node, double interval, Callback tick, int tag = 0);
void scheduleNodeOnce(Node& node, double delay, Callback callback, int tag = 0);

} // namespace ember
