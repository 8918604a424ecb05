/*
 * Runs each job on its own thread and brings its result back to the loop through an eventfd. A
 * finished thread stores its result in `running_` under `mutex_` and writes to the descriptor; the
 * watch then calls `handOver`, which takes the finished entries out, joins them and runs their
 * results.
 */
#include "engine/io/workers.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/base/error.h"
#include "engine/io/watches.h"

namespace ember {

Workers::Workers(Watches& watches) : ready_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (ready_ < 0) throw Error("no descriptor for the workers");
    watches.watch(
        lifetime_,
        [this] {
            // Asks for reading only while jobs are listed, so idle workers give the loop nothing
            // to wait for.
            return Waiting{ready_, busy(), false};
        },
        [this] { handOver(); });
}

Workers::~Workers() {
    lifetime_.end();
    std::map<int, Running> left;
    {
        const std::scoped_lock lock(mutex_);
        // With the map emptied, a job that ends from now on finds no entry and drops its result.
        // The joins come after the lock is released, because those threads still need it.
        left = std::move(running_);
    }
    for (auto& [job, running] : left) running.thread.join();
    ::close(ready_);
}

void Workers::run(Owner owner, Job job) {
    // Held until the thread is stored, so that even a job that ends at once finds its entry
    // complete.
    const std::scoped_lock lock(mutex_);
    const int id = nextJob_++;
    Running& running = running_[id];
    running.owner = std::move(owner);
    running.thread = std::thread([this, id, job = std::move(job)] {
        Callback result;
        try {
            result = job();
        } catch (...) {
            result = [thrown = std::current_exception()] { std::rethrow_exception(thrown); };
        }
        const std::scoped_lock returning(mutex_);
        const auto found = running_.find(id);
        if (found == running_.end()) return; // the workers are ending
        found->second.result = std::move(result);
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(ready_, &one, sizeof one);
        returned_.notify_all();
    });
}

// A job counts as busy until `handOver` removes it, even when its result is already there.
bool Workers::busy() const {
    const std::scoped_lock lock(mutex_);
    return !running_.empty();
}

void Workers::finish() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] {
        return std::ranges::all_of(running_, [](const auto& each) { return each.second.result.has_value(); });
    });
}

void Workers::handOver() {
    std::uint64_t count = 0;
    // Resets the counter before the search: a result stored after the search writes again and
    // wakes the loop once more.
    [[maybe_unused]] const auto drained = ::read(ready_, &count, sizeof count);
    std::vector<Running> ended;
    {
        const std::scoped_lock lock(mutex_);
        for (auto each = running_.begin(); each != running_.end();) {
            if (each->second.result) {
                ended.push_back(std::move(each->second));
                each = running_.erase(each);
            } else {
                ++each;
            }
        }
    }
    for (Running& each : ended) each.thread.join();
    // Every result is handed over, though one throws; the first that does reaches the loop.
    std::exception_ptr thrown;
    // Runs without the lock, so that a result may start another job.
    for (Running& each : ended) {
        try {
            if (!each.owner.expired() && *each.result) (*each.result)();
        } catch (...) {
            if (!thrown) thrown = std::current_exception();
        }
    }
    if (thrown) std::rethrow_exception(thrown);
}

} // namespace ember
