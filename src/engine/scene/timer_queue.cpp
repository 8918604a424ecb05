/*
 * Runs callbacks by game time in two steps: advance() moves the clock and gathers what is due,
 * then fire() runs it through the dispatcher. The queue owns the entries and a Timer only refers
 * to one weakly. An entry ends when its owner or its holding node is gone; cancelling just drops
 * the owner, and the next advance() erases the entry.
 */
#include "engine/scene/timer_queue.h"

#include <algorithm>
#include <limits>

#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace ember {

struct Timer::Entry {
    Owner owner;
    double due = 0;
    double interval = 0;
    bool repeats = false;
    Callback callback;
    // Tells a timer whose node is gone from one that never had a node, since both have an expired
    // holder.
    bool isHeld = false;
    Weak<const Node> holder;

    bool isOver() const { return owner.expired() || (isHeld && holder.expired()); }
    bool isPaused() const {
        const auto node = holder.lock();
        return node && !node->isOnScene();
    }
};

void Timer::cancel() {
    if (const auto entry = entry_.lock()) entry->owner.reset();
}

bool Timer::isRunning() const {
    const auto entry = entry_.lock();
    return entry && !entry->isOver();
}

Timer TimerQueue::after(Owner owner, double seconds, Callback callback) {
    return start(std::move(owner), seconds, false, std::move(callback));
}

Timer TimerQueue::every(Owner owner, double seconds, Callback callback) {
    return start(std::move(owner), seconds, true, std::move(callback));
}

Timer TimerQueue::every(Owner owner, double seconds, const Node& holder, Callback callback) {
    return start(std::move(owner), seconds, true, std::move(callback), holder.weak_from_this());
}

Timer TimerQueue::start(Owner owner, double seconds, bool repeats, Callback callback,
                        Weak<const Node> holder) {
    Timer timer;
    // Has to be read before the holder is moved into the entry.
    const bool isHeld = !holder.expired();
    timer.entry_ = entries_.emplace_back(std::make_shared<Timer::Entry>(Timer::Entry{
        std::move(owner), now_ + seconds, seconds, repeats, std::move(callback), isHeld, std::move(holder)}));
    return timer;
}

void TimerQueue::advance(double seconds) {
    now_ += seconds;
    std::erase_if(entries_, [](const auto& entry) { return entry->isOver(); });
    for (const auto& entry : entries_) {
        // What remains of a paused timer's interval waits with it.
        if (entry->isHeld && entry->isPaused()) {
            entry->due += seconds;
            continue;
        }
        if (entry->due <= now_ + timeSlack) due_.push_back(entry);
    }
    // Stable, so timers due at the same moment run in the order they were started.
    std::ranges::stable_sort(due_, {}, [](const auto& entry) { return entry->due; });
}

void TimerQueue::fire() {
    for (const auto& entry : std::exchange(due_, {})) {
        // A callback earlier in this pass may have cancelled this one.
        if (entry->isOver()) continue;
        // Over before its callback runs, so isRunning() is already false inside it.
        if (!entry->repeats) entry->owner.reset();
        // With an interval of 1 and due at 5, firing at 5.2 gives 6, which keeps the beat; firing
        // at 7.5 gives 8.5.
        const double next = entry->due + entry->interval;
        entry->due = next > now_ ? next : now_ + entry->interval; // beats missed in a stall are not made up
        dispatcher_.run(entry->callback);
    }
}

double TimerQueue::restsFor() const {
    double rest = std::numeric_limits<double>::infinity();
    for (const auto& entry : entries_) {
        if (!entry->isOver() && !(entry->isHeld && entry->isPaused()))
            rest = std::min(rest, entry->due - now_);
    }
    return rest;
}

} // namespace ember
