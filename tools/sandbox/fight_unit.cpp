/*
 * Holds the arithmetic of a fighter in battle: what it has left, its chances, its defence and its
 * attack roll. Life and mana are stored as losses on the shared `Fighter`, so a change made here
 * outlasts the `Unit`.
 */
#include "sandbox/fight_unit.h"

#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

/// Ratings count for less against enemies of a higher level.
double hurdle(int enemyLevel) {
    return (enemyLevel + 2.0) * (enemyLevel + 2.0);
}

} // namespace

double Unit::manaShare() const {
    return fighter.maxMana() == 0 ? 1 : static_cast<double>(mana()) / static_cast<double>(fighter.maxMana());
}

// Clamping the loss keeps life between 0 and full, so overkill and overhealing vanish.
void Unit::addLife(Amount amount) {
    fighter.lifeLost = std::clamp<Amount>(fighter.lifeLost - amount, 0, fighter.maxLife());
}

void Unit::addMana(Amount amount) {
    fighter.manaLost = std::clamp<Amount>(fighter.manaLost - amount, 0, fighter.maxMana());
}

double Unit::stat(int attribute) const {
    const auto found = fighter.stats.find(attribute);
    return found == fighter.stats.end() ? 0 : found->second;
}

// A rating of 100 gives 0.5 and 300 gives 0.75; it nears 1 but never reaches it.
double Unit::chanceOf(int rating) const {
    return stat(rating) / (stat(rating) + 100);
}

// Nears two thirds as the rating grows; dodging below nears one half.
double Unit::critChance(int enemyLevel) const {
    return 2 * stat(stat::crit) / (3 * stat(stat::crit) + 3.5 * hurdle(enemyLevel));
}

double Unit::dodgeChance(int enemyLevel) const {
    return stat(stat::dodge) / (2 * stat(stat::dodge) + 2 * hurdle(enemyLevel));
}

double Unit::reduction(const Unit& attacker, bool isMagic) const {
    // Piercing shrinks the defence first. Against level 8 the hurdle is 100, so a remaining
    // defence of 50 stops half.
    const double defence = stat(isMagic ? stat::magicDef : stat::physicalDef) *
                           (1 - attacker.chanceOf(isMagic ? stat::magicPierce : stat::physicalPierce));
    return defence / (defence + hurdle(attacker.fighter.lv) / 2);
}

double Unit::rollAttack(Dice& dice, bool isMagic) const {
    return std::lerp(stat(isMagic ? stat::minMagic : stat::minPhysical),
                     stat(isMagic ? stat::maxMagic : stat::maxPhysical), dice.unit());
}

double Unit::buffShare(std::string_view column) const {
    double percent = 0;
    for (const auto& [bid, buff] : buffs) percent += buff.row->number(column);
    return percent / 100;
}

const HeldBuff* Unit::buffOfKind(BuffKind kind) const {
    for (const auto& [bid, buff] : buffs) {
        if (buff.kind() == kind) return &buff;
    }
    return nullptr;
}

} // namespace sandbox
