#pragma once

#include "model/commands.h"
#include "model/guild_wars.h"
#include "model/item_store.h"

namespace ember::countries {

/// The reward of a hunt of the country war, into the bag.
struct HuntReward {
    static constexpr std::string_view name = "getHunAward";
    Amount coins = 0;
    std::vector<RewardItem> items;
    Amount reputation = 0;
    static HuntReward read(const Reply& reply) {
        HuntReward reward{need(reply, 3).whole(), {}, need(reply, 5).whole()};
        for (const Value& entry : need(reply, 4).items()) reward.items.push_back(RewardItem::from(entry));
        return reward;
    }
};

/// A country founded, with the player its king, or joined.
template <CommandName Name>
struct Enlisted {
    static constexpr std::string_view name = Name;
    CountryMembership country;
    static Enlisted read(const Reply& reply) { return {CountryMembership::read(reply)}; }
};
using Founded = Enlisted<"creatCountry">;
using Joined = Enlisted<"joinCountry">;

// The country wars' replies, for dialogs that read none of them.
using TurnInfo = Done<"CountryInfo">;
using WarInfo = Done<"getWvwInfo">;
using KingInfo = Done<"king2Info">;
using StealInfo = Done<"getStealInfo">;
/// Any result but 0 opens its dialog.
template <CommandName Name>
struct Shown {
    static constexpr std::string_view name = Name;
    static bool accepts(int result) { return result != 0; }
    static Shown read(const Reply&) { return {}; }
};
using UponInfo = Shown<"getYvyinfo">;
using HunsInfo = Shown<"getHuninfo">;
/// Read whatever its result.
using StealLog = Answered<"getStealLogId">;

/// When the war of the flocks begins: above 0 it has not yet.
struct WarStart {
    static constexpr std::string_view name = "wvwStartTime";
    Amount seconds = 0;
    static WarStart read(const Reply& reply) { return {need(reply, 1).whole()}; }
};

} // namespace ember::countries
