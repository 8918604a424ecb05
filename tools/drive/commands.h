#pragma once

#include <string>

namespace drive {

class Driver;

/// Seconds since 1970 of "2026-01-05 05:59:30", in the device's time zone unless an offset follows it:
/// "+08:00",
/// "-05", "Z". Throws for what is no such moment.
double readMoment(const std::string& text);

/// Carries out one line of the driver's language and gives its answer, one line of JSON.
std::string execute(Driver& driver, const std::string& line);

} // namespace drive
