#pragma once

#include "contracts/guild.h"
#include "core/command.h"
#include "model/item_store.h"

namespace ember::advice {

/// What the daily helper lists.
struct DailyAllowances {
    static constexpr std::string_view name = "dailyHelper";
    Value allowances;
    static DailyAllowances read(const Reply& reply) { return {need(reply, 1)}; }
};

} // namespace ember::advice
