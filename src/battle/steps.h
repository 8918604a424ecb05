#pragma once

#include <variant>

#include "model/config_data.h"

/// The turn texts of a fight log, grouped into the steps that are played one a second.
namespace ember::battle {

enum class DamageType {
    Normal = 1,
    CriticalHit = 2,
    Miss = 3,
    HealHp = 4,
    FixDamage = 5,
    /// The hit only carries a buff.
    Buff = 6,
    HealMp = 7,
    MagicShield = 8,
    DamageMp = 17,
    LuckyHit = 22,
    LuckyAndCriticalHit = 23,
};

/// The columns "type1" and "type2" of `cfgBuff`.
enum class BuffType1 { Good = 1, Bad = 2, Normal = 3 };
enum class BuffType2 {
    Enhance = 1,
    DamageHp,
    DamageMp,
    HealHp,
    HealMp,
    CantFight,
    Silence,
    Chaos,
    DrainHp,
    FreezeAttacker
};

inline bool isBadBuff(const Value& buffRow) {
    return static_cast<BuffType1>(buffRow["type1"].integer()) == BuffType1::Bad;
}

struct Hit {
    int target = 0;
    DamageType kind = DamageType::Normal;
    Amount value = 0;

    bool operator==(const Hit&) const = default;
};

struct Attack {
    int attacker = 0;
    int skill = 0;
    std::vector<Hit> hits;
    /// The further blows of a two-hit skill cost nothing.
    bool mpFree = false;

    bool operator==(const Attack&) const = default;
};

/// A buff acts on its holder: it hurts, heals or costs the turn.
struct BuffEffect {
    int target = 0;
    int buff = 0;
    int caster = 0;
    Amount value = 0;

    bool operator==(const BuffEffect&) const = default;
};

struct Resist {
    int role = 0;
    int buff = 0;

    bool operator==(const Resist&) const = default;
};

struct BuffState {
    int role = 0;
    int buff = 0;
    /// 0 removes the buff.
    int rounds = 0;

    bool operator==(const BuffState&) const = default;
};

using FightAction = std::variant<Attack, BuffEffect, Resist, BuffState>;
/// What happens together at one tick.
using ActionStep = std::vector<FightAction>;

/// Throws for a text that is cut off, and for an unknown skill.
std::vector<ActionStep> createActionList(const ConfigData& tables, const Value& rounds);

} // namespace ember::battle
