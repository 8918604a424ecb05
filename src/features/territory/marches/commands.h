#pragma once

#include "features/territory/commands.h"
#include "model/commands.h"
#include "model/marches.h"
#include "model/throne_war.h"

namespace ember::territory {

/// The march lines after the highest one seen. A reply without them brings none: game entry waits for this
/// one, and must go on.
struct MarchLines {
    static constexpr std::string_view name = "getAllLine";
    std::vector<MarchRoute> routes;
    static MarchLines read(const Reply& reply) { return {readRoutes(reply[1])}; }
};

/// Ten army orders bought.
using BuyOrders = Done<"buyManorPower">;

/// The kinds 1 to 4 of the prison buttons that apply.
struct PrisonKinds {
    static constexpr std::string_view name = "getPrisonType";
    std::vector<int> kinds;
    static PrisonKinds read(const Reply& reply) {
        PrisonKinds read;
        // No list means that no kind applies.
        for (const Value& kind : reply[1].items()) read.kinds.push_back(kind.integer());
        return read;
    }
};

/// The war log, and the warnings of armies on their way, for the log's dialog.
struct WarLog {
    static constexpr std::string_view name = "getAllLog";
    std::vector<ThroneLogEntry> entries;
    static WarLog read(const Reply& reply) { return {readThroneLog(need(reply, 1))}; }
};
struct Warnings {
    static constexpr std::string_view name = "getWarnning";
    std::vector<ThroneLogEntry> entries;
    static Warnings read(const Reply& reply) { return {readThroneLog(need(reply, 1))}; }
};
using MarkLogRead = Answered<"setNewInfo">;

} // namespace ember::territory
