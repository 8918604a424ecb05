/*
 * Keeps a list of entries, each joining an owner, a function that names descriptors and a
 * callback, and asks poll(2) which are ready. No descriptor is stored: the functions are called
 * anew for each question, and entries whose owner has expired are passed over. `ready` polls for
 * both `anyReady` and `runReady`, while `waiting` only gathers what to wait for.
 */
#include "engine/io/watches.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

#include "engine/base/dispatcher.h"

namespace ember {
namespace {

pollfd polled(const Waiting& waiting) {
    const auto events = static_cast<short>((waiting.read ? POLLIN : 0) | (waiting.write ? POLLOUT : 0));
    return {waiting.descriptor, events, 0};
}

/// poll(2) again when a signal cut it short.
int pollAll(std::vector<pollfd>& descriptors, int milliseconds) {
    int ready = 0;
    // After a signal the whole timeout starts again, which costs nothing with the 0 that `ready`
    // passes.
    do {
        ready = ::poll(descriptors.data(), descriptors.size(), milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready;
}

} // namespace

void Watches::watch(Owner owner, std::function<Waiting()> waiting, Callback onReady) {
    watchAll(
        std::move(owner), [waiting = std::move(waiting)] { return std::vector{waiting()}; },
        std::move(onReady));
}

void Watches::watchAll(Owner owner, std::function<std::vector<Waiting>()> waiting, Callback onReady) {
    // Expired entries leave the list only here; elsewhere they are skipped.
    std::erase_if(entries_, [](const Entry& each) { return each.owner.expired(); });
    entries_.push_back({std::move(owner), std::move(waiting), std::move(onReady)});
}

std::vector<Waiting> Watches::waiting() const {
    std::vector<Waiting> found;
    for (const Entry& each : entries_) {
        if (each.owner.expired()) continue;
        for (const Waiting& now : each.waiting())
            if (now.descriptor >= 0 && (now.read || now.write)) found.push_back(now);
    }
    return found;
}

// Returns copies, since a handler that adds a watch changes `entries_` and could leave pointers
// into it dangling.
std::vector<Watches::Entry> Watches::ready() const {
    // The entry of each descriptor, by its place.
    std::vector<const Entry*> owners;
    std::vector<pollfd> descriptors;
    for (const Entry& each : entries_) {
        if (each.owner.expired()) continue;
        for (const Waiting& now : each.waiting()) {
            if (now.descriptor < 0 || !(now.read || now.write)) continue;
            owners.push_back(&each);
            descriptors.push_back(polled(now));
        }
    }
    if (descriptors.empty() || pollAll(descriptors, 0) <= 0) return {};
    std::vector<const Entry*> ready;
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        // Any event counts, also an error or hang-up, which poll reports unasked. If one entry has
        // descriptors 5 and 7 ready, `owners` holds it twice but `ready` takes it once.
        if (descriptors[i].revents != 0 && std::ranges::find(ready, owners[i]) == ready.end())
            ready.push_back(owners[i]);
    }
    std::vector<Entry> found;
    for (const Entry* each : ready) found.push_back(*each);
    return found;
}

bool Watches::anyReady() const {
    return !ready().empty();
}

void Watches::runReady(Dispatcher& dispatcher) {
    // A handler may close another's descriptor, or its own: each is run while its owner lives.
    for (const Entry& each : ready())
        if (!each.owner.expired()) dispatcher.run(each.onReady);
}

} // namespace ember
