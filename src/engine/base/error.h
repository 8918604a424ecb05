#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace ember {

/// A failure that remembers where it was raised.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    /// `cause` told in other words; it keeps the place of the cause.
    Error(const std::string& message, const std::exception& cause);

    /// One line per call, the innermost first.
    std::string trace() const;

private:
    struct Stack;
    std::shared_ptr<Stack> stack_;
};

} // namespace ember
