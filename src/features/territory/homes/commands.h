#pragma once

#include "core/command.h"

namespace ember::territory {

/// The home's building begins; the reply gives the seconds until it stands.
struct BuildHome {
    static constexpr std::string_view name = "buildManor";
    double seconds = 0;
    static BuildHome read(const Reply& reply) { return {need(reply, 1).number()}; }
};

} // namespace ember::territory
