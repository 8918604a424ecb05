#pragma once

#include "core/command.h"

namespace ember::home {

/// The forging points that the furnace's mark counts.
struct ForgeInfo {
    static constexpr std::string_view name = "getForgeInfonew";
    Amount points = 0;
    static ForgeInfo read(const Reply& reply) { return {need(need(reply, 1), "forgepoint").whole()}; }
};

} // namespace ember::home
