#pragma once

namespace ember {

/// The device's wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since 1970, with a fraction.
    virtual double getSystemTime() const = 0;
};

} // namespace ember
