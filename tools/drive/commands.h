#pragma once

#include <string>

namespace drive {

class Driver;

/// Carries out one line of the driver's language and gives its answer, one line of JSON.
std::string execute(Driver& driver, const std::string& line);

} // namespace drive
