#pragma once

#include <map>

#include "pack/expression.h"

namespace pack {

/// The files that one job makes: their content by resource name.
using Files = std::map<std::string, std::string>;

/// The resource that a job is known by. Throws for a job of no known kind.
std::string jobName(const Json& job);
Files runJob(const Json& job);

Files makeSheet(const Json& job);
Files makeFont(const Json& job);
Files makeSound(const Json& job);
std::string toPlist(const Json& dictionary);

} // namespace pack
