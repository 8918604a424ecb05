#pragma once

#include "contracts/throne_war.h"
#include "core/command.h"
#include "model/equipment.h"
#include "model/throne_war.h"

namespace ember::territory {

/// Deletes the whole war log.
using DeleteLog = Done<"delAllLog">;

/// The prisoners released when the home was taken.
struct ReleasedPrisoners {
    static constexpr std::string_view name = "getPrisonLogByOrder";
    std::vector<route::ThroneReportDetail::Prisoner> prisoners;
    static ReleasedPrisoners read(const Reply& reply) {
        ReleasedPrisoners read;
        for (const Value& prisoner : need(reply, 1).items())
            read.prisoners.push_back(
                {prisoner["name"].text(), prisoner["zhanli"].whole(), prisoner["loyalty"].text()});
        return read;
    }
};

/// The units of a garrison squad, of a castle, flag or base ("lookTeammate") or of a resource flag
/// ("lookHDTeammate").
struct Squad {
    static constexpr std::string_view name = "lookTeammate";
    static constexpr std::array<std::string_view, 1> sentAs{"lookHDTeammate"};
    SquadInfo squad;
    static Squad read(const Reply& reply) { return {SquadInfo::from(need(reply, 1))}; }
};

/// A catapult of the guild's stock set on a base.
using PlaceCatapult = Done<"setToushiji">;

/// 100000 food to the old man met digging, for reputation.
using AidOldMan = Done<"changeBaoZangItem">;

/// The piece that the dwarves gave a digging mercenary.
struct TreasureEquip {
    static constexpr std::string_view name = "getBaoZangEquip";
    Equip piece;
    static TreasureEquip read(const Reply& reply) { return {readEquip(need(reply, 1))}; }
};

} // namespace ember::territory
