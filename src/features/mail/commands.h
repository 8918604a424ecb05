#pragma once

#include <algorithm>

#include "core/command.h"

namespace ember::mail {

/// One thing that a claim granted. For `item::equipment` the count is the piece's template, whose record the
/// reply carries beside the list.
struct Granted {
    int itemid = 0;
    Amount count = 0;
    static Granted from(const Value& entry) { return {entry["itemid"].integer(), entry["count"].whole()}; }
};

/// What the attachments of a mail brought.
struct Claimed {
    static constexpr std::string_view name = "getMailReward";
    Amount diamonds = 0;
    Amount coins = 0;
    Amount stones = 0;
    /// The equipment record, absent when no piece was attached.
    Value piece;
    std::vector<Granted> items;
    static Claimed read(const Reply& reply) {
        Claimed claimed{need(reply, 1).whole(), need(reply, 2).whole(), need(reply, 3).whole(), reply[4],
                        reply[5].listOf<Granted>()};
        if (std::ranges::any_of(claimed.items, [](const Granted& each) { return each.itemid == 6; }))
            need(reply, 4);
        return claimed;
    }
};

using Deleted = Done<"delMail">;

/// The rounds of a team battle that a report points to.
struct TeamBattle {
    static constexpr std::string_view name = "getGvgbattle";
    Value rounds;
    Amount team = 0;
    static TeamBattle read(const Reply& reply) { return {need(reply, 1), reply[2].whole()}; }
};

/// The report of the vassals' challenge: any result but 0 is one.
struct VassalsReport {
    static constexpr std::string_view name = "getVsKingInfo";
    static bool accepts(int result) { return result != 0; }
    Reply reply;
    static VassalsReport read(const Reply& reply) { return {reply}; }
};

/// The report of the throne contest, shown whatever its result.
struct ThroneReport {
    static constexpr std::string_view name = "getkvkInfo";
    static bool accepts(int) { return true; }
    Reply reply;
    static ThroneReport read(const Reply& reply) { return {reply}; }
};

} // namespace ember::mail
