#pragma once

#include "core/command.h"
#include "model/guild_wars.h"
#include "model/mail.h"

namespace ember::mail {

using Deleted = Done<"delMail">;

/// The rounds of a team battle that a report points to.
struct TeamBattle {
    static constexpr std::string_view name = "getGvgbattle";
    std::vector<GvgRoundEntry> rounds;
    Amount team = 0;
    static TeamBattle read(const Reply& reply) {
        return {need(reply, 1).listOf<GvgRoundEntry>(), need(reply, 2).whole()};
    }
};

/// The report of the vassals' challenge: any result but 0 is one.
struct VassalsReport {
    static constexpr std::string_view name = "getVsKingInfo";
    static bool accepts(int result) { return result != 0; }
    int result = 0;
    static VassalsReport read(const Reply& reply) { return {reply.result()}; }
};

/// The report of the throne contest, shown whatever its result.
struct ThroneReport {
    static constexpr std::string_view name = "getkvkInfo";
    static bool accepts(int) { return true; }
    int result = 0;
    static ThroneReport read(const Reply& reply) { return {reply.result()}; }
};

} // namespace ember::mail
