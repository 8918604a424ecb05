#pragma once

#include "sandbox/fight.h"

namespace sandbox {

/// The `type2` of a buff.
enum class BuffKind { Alters = 1, Hurts, DrainsMana, Heals, Restores, Stuns, Silences, Confuses };

struct HeldBuff {
    const Row* row = nullptr;
    int rounds = 0;
    int caster = 0;
    /// The caster's attack, of which its effect each turn is a share.
    double strength = 0;

    BuffKind kind() const { return static_cast<BuffKind>(row->integer("type2")); }
};

/// A fighter during one fight.
struct Unit {
    Unit(Fighter& who, int roleId) : fighter(who), id(roleId) {}

    Fighter& fighter;
    /// 10, 11 ... on our side and 20, 21 ... on theirs.
    int id;
    std::map<int, HeldBuff> buffs;
    /// By skill: the round from which it can be used again.
    std::map<int, int> readyAt;

    Amount life() const { return fighter.maxLife() - fighter.lifeLost; }
    Amount mana() const { return fighter.maxMana() - fighter.manaLost; }
    double lifeShare() const { return static_cast<double>(life()) / static_cast<double>(fighter.maxLife()); }
    double manaShare() const;
    bool isAlive() const { return life() > 0; }
    bool isAllyOf(const Unit& other) const { return id / 10 == other.id / 10; }
    void addLife(Amount amount);
    void addMana(Amount amount);

    double stat(int attribute) const;
    /// The chance that a special rating, such as `stat::stun`, stands for.
    double chanceOf(int rating) const;
    double critChance(int enemyLevel) const;
    double dodgeChance(int enemyLevel) const;
    /// The share of that attacker's damage that the defence stops.
    double reduction(const Unit& attacker, bool isMagic) const;
    bool favoursMagic() const { return stat(stat::maxMagic) > stat(stat::maxPhysical); }
    double rollAttack(Dice& dice, bool isMagic) const;

    /// A column of percentages summed over the buffs held, as a share.
    double buffShare(std::string_view column) const;
    /// Null when no buff of that kind is held.
    const HeldBuff* buffOfKind(BuffKind kind) const;
};

} // namespace sandbox
