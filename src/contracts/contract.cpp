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

std::unique_ptr<Service>& Services::slot(const void* type) {
    const auto found = std::ranges::find(held_, type, [](const auto& entry) { return entry.first; });
    if (found != held_.end()) return found->second;
    return held_.emplace_back(type, nullptr).second;
}

} // namespace ember
