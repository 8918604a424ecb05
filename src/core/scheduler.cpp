/*
 * Starts timers on the shared queue and keeps a handle to each, so that `unscheduleAllGlobal` can
 * cancel them together. The node timers at the end bypass that list and run as actions of their
 * node.
 */
#include "core/scheduler.h"

#include "engine/scene/node.h"

namespace ember {

Timer Scheduler::scheduleGlobal(Owner owner, double interval, Callback tick) {
    return remember(queue_.every(std::move(owner), interval, std::move(tick)));
}

Timer Scheduler::scheduleGlobal(Owner owner, double interval, const Node& holder, Callback tick) {
    return remember(queue_.every(std::move(owner), interval, holder, std::move(tick)));
}

Timer Scheduler::performWithDelayGlobal(Owner owner, double delay, Callback callback) {
    return remember(queue_.after(std::move(owner), delay, std::move(callback)));
}

Timer Scheduler::scheduleGlobalWithTime(Owner owner, double interval, int count,
                                        std::function<void(int)> tick, Callback onDone) {
    // The tick needs its own timer to cancel it, but the timer exists only after the call; the
    // shared slot is filled then.
    const auto self = std::make_shared<Timer>();
    return *self = scheduleGlobal(std::move(owner), interval, [=]() mutable {
        // Cancelled before the last tick runs, so that a throwing `tick` cannot keep the timer
        // going. A count of 3 ticks with 2, 1, 0.
        if (--count <= 0) self->cancel();
        tick(count);
        if (count <= 0 && onDone) onDone();
    });
}

void Scheduler::unscheduleAllGlobal() {
    for (auto& timer : std::exchange(timers_, {})) timer.cancel();
}

Timer Scheduler::remember(Timer timer) {
    // Ended timers are dropped at each addition, or the list would grow for as long as the game
    // runs.
    std::erase_if(timers_, [](const Timer& each) { return !each.isRunning(); });
    return timers_.emplace_back(std::move(timer));
}

void scheduleNode(Node& node, double interval, Callback tick, int tag) {
    node.run(act::forever(act::sequence({act::delay(interval), act::call(std::move(tick))})), tag);
}

void scheduleNodeOnce(Node& node, double delay, Callback callback, int tag) {
    node.run(act::sequence({act::delay(delay), act::call(std::move(callback))}), tag);
}

} // namespace ember
