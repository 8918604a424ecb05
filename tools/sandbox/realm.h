#pragma once

#include <functional>

#include "sandbox/world.h"

namespace sandbox {

/// The world with its tables and its clock: all that the rules work on.
struct Realm {
    static constexpr int timeZone = 8;

    World world;
    const Tables tables;
    /// Seconds since 1970.
    std::function<double()> now;
    /// What the client puts before a path to reach this server.
    std::string address;
};

} // namespace sandbox
