#include "contracts/contract.h"

#include <algorithm>

namespace ember {

Services::~Services() {
    while (!held_.empty()) {
        // Out of the list before it goes, so that it may still ask for the others.
        auto last = std::move(held_.back().second);
        held_.pop_back();
        last.reset();
    }
}

void Services::place(const void* type, std::unique_ptr<Service> service) {
    // The one replaced goes only once the new one is in place.
    std::unique_ptr<Service> replaced;
    if (const auto found = std::ranges::find(held_, type, &Entry::first); found != held_.end()) {
        replaced = std::move(found->second);
        held_.erase(found);
    }
    held_.emplace_back(type, std::move(service));
}

std::unique_ptr<Service>& Services::slot(const void* type) {
    const auto found = std::ranges::find(held_, type, &Entry::first);
    if (found != held_.end()) return found->second;
    return held_.emplace_back(type, nullptr).second;
}

} // namespace ember
