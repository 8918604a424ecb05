#pragma once

#include <string_view>
#include <vector>

#include "core/value.h"
#include "engine/base/lifetime.h"

namespace ember::route {

/// The players who spoke last in the world log.
struct ChatRecent {
    static constexpr std::string_view name = "ChatRecent";
    std::vector<Amount> uids;
};

} // namespace ember::route
