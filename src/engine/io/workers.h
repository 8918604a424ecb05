#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/lifetime.h"

namespace ember {

class Watches;

/// Slow work that would hold the loop, such as unpacking an archive, each job on a thread of its own. A job
/// touches nothing that the loop's thread uses: it returns what is to be done with its result, which runs on
/// the loop's thread, woken through a descriptor that the loop watches, while the job's owner lives.
class Workers {
public:
    using Job = std::function<Callback()>;

    explicit Workers(Watches& watches);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Waits for the jobs that still run, and drops what they return.
    ~Workers();

    /// What `job` throws is thrown on the loop's thread instead of its result.
    void run(Owner owner, Job job);
    bool busy() const;
    /// Waits until every job has returned, for a loop whose clock does not wait for threads, as the
    /// driver's; the loop then hands their results over.
    void finish();

private:
    struct Running {
        Owner owner;
        std::thread thread;
        std::optional<Callback> result;
    };

    void handOver();

    const int ready_;
    mutable std::mutex mutex_;
    std::condition_variable returned_;
    std::map<int, Running> running_;
    int nextJob_ = 0;
    Lifetime lifetime_;
};

} // namespace ember
