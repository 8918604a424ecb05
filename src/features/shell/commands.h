#pragma once

#include "battle/fight_log.h"
#include "core/command.h"
#include "model/uinfo.h"

namespace ember::shell {

/// The state of every guide that the player has been shown, by its key.
struct GuideStates {
    static constexpr std::string_view name = "getGuideInfo";
    std::vector<std::pair<std::string, int>> states;
    static GuideStates read(const Reply& reply) {
        GuideStates read;
        for (const auto& [key, state] : need(reply, 1).fields())
            read.states.emplace_back(key, state.integer());
        return read;
    }
};
using GuideSeen = Done<"viewGuide">;

/// The player's record, as the server holds it.
struct PlayerInfo {
    static constexpr std::string_view name = "getUinfo";
    Uinfo uinfo;
    static PlayerInfo read(const Reply& reply) { return {Uinfo::from(need(reply, 2))}; }
};

/// What the server hears of the static tables and of a level gained; nothing of its answer is read.
using SelfCheck = Answered<"UError">;
using LevelRefresh = Answered<"lvrefresh">;

/// The price of the partners, in percent of the full price when the server says so.
struct PartnerDiscount {
    static constexpr std::string_view name = "discount";
    std::optional<double> percent;
    /// The percent may be missing, and then it is the full price.
    static PartnerDiscount read(const Reply& reply) { return {reply[1].strictNumber()}; }
};

/// How many suit activations the player has used, and whether one still waits for a fight.
struct SuitCounters {
    static constexpr std::string_view name = "checkTzinf";
    int used = 0, activating = 0;
    static SuitCounters read(const Reply& reply) {
        return {need(reply, 2).integer(), need(reply, 3).integer()};
    }
};
using SuitActivated = Done<"activeTz">;

} // namespace ember::shell
