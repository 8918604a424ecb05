#pragma once

#include "battle/battle_type.h"
#include "battle/fight_result.h"
#include "battle/role_data.h"
#include "battle/steps.h"
#include "core/command.h"

namespace ember::battle {

/// The type that the server fought; none when the reply names no known one.
inline std::optional<BattleType> getBattleType(const Reply& reply) {
    return battleTypeOf(reply[1]["type"].text());
}

struct Fight {
    std::vector<RoleData> players, enemies;
    std::vector<ActionStep> steps;
};

/// The reply to a battle command, read.
struct FightLog {
    std::optional<BattleType> type;
    /// Its fights come as a list, even if that holds only one.
    bool isMulti = false;
    /// At least one.
    std::vector<Fight> fights;
    /// The seconds that the server counts for it.
    double battleTime = 0;
    ResultData resultData;

    /// Throws for a reply that is no fight, or cannot be played.
    static FightLog read(const ConfigData& tables, const Reply& reply);
};

/// A battle command's answer, read once: a refusal, or a log to play.
struct FightAnswer {
    bool ok = false;
    /// A refusal's.
    std::string message;
    /// None when it cannot be played, and `fault` says why.
    std::optional<FightLog> log;
    std::string fault;
    /// The answer as it came, for the report of a fight that cannot go on.
    std::string source;

    static FightAnswer read(const ConfigData& tables, const Reply& reply);
};

/// The prize of a single fight's log; a sweep's reply holds one without the fight.
Prize readSinglePrize(const Reply& reply);

/// A boss swept, from the campaign's sweep dialog or the map: its prize.
struct BossSweep {
    static constexpr std::string_view name = "pvbQuick";
    Prize prize;
    static BossSweep read(const Reply& reply) { return {readSinglePrize(reply)}; }
};

} // namespace ember::battle
