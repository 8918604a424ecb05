#include "engine/base/dispatcher.h"

namespace ember {

void Dispatcher::settle() {
    if (depth_ > 0) return;
    ++depth_;
    while (!deferred_.empty() || !retired_.empty()) {
        for (const auto& work : std::exchange(deferred_, {})) run(work);
        std::exchange(retired_, {}).clear();
    }
    --depth_;
}

void Dispatcher::report(const std::exception& error) {
    try {
        failed(Error(error.what(), error));
    } catch (const std::exception&) {
        // The report itself broke, after logging the first error; there is nobody left to tell.
    }
}

} // namespace ember
