/*
 * Records the calls that led to an error when it is built, and looks up their names only when the
 * trace is asked for.
 */
#include "engine/base/error.h"

#include <backward.hpp>

namespace ember {

struct Error::Stack {
    static constexpr std::size_t depth = 14;
    backward::StackTrace calls;
};

Error::Error(const std::string& message) : std::runtime_error(message), stack_(std::make_shared<Stack>()) {
    stack_->calls.load_here(Stack::depth);
}

Error::Error(const std::string& message, const std::exception& cause) : Error(message) {
    // The delegated constructor has recorded this place already. It is kept for a cause of another
    // type, which carries no stack.
    if (const auto* traced = dynamic_cast<const Error*>(&cause)) stack_ = traced->stack_;
}

std::string Error::trace() const {
    constexpr std::size_t longestName = 120; // template instances run to thousands of characters
    backward::TraceResolver resolver;
    resolver.load_stacktrace(stack_->calls);
    std::string lines = "stack traceback:";
    for (std::size_t i = 0; i < stack_->calls.size(); ++i) {
        const std::string name = resolver.resolve(stack_->calls[i]).object_function;
        // The innermost calls belong to the recording itself and would hide the place of the
        // failure.
        if (name.starts_with("backward::") || name.starts_with("ember::Error::")) continue;
        lines += "\n  " + (name.empty() ? "?" : name.substr(0, longestName));
    }
    return lines;
}

} // namespace ember
