#pragma once

#include <algorithm>
#include <vector>

#include "model/config_data.h"
#include "model/user.h"

namespace ember {

/// A skill's id is its family times this, plus its proficiency level.
constexpr int idsPerFamily = 100;

constexpr int familyOf(int id) {
    return id / idsPerFamily;
}

/// The first level of every partner skill, in the order in which they open, and by id among equals.
inline Value::List firstPartnerSkills(const ConfigData& tables) {
    constexpr Amount partnerIds = 10000;
    Value::List skills;
    for (const auto& [id, skill] : tables.cfgSkill) {
        if (id > partnerIds && id % 10 == 1) skills.push_back(skill);
    }
    std::ranges::stable_sort(skills, {}, [](const Value& skill) { return skill["slv"].integer(); });
    return skills;
}

/// The level that a skill line shows beside the name.
constexpr int shownLevel(int id) {
    return id % idsPerFamily % 11;
}

/// An entry of a loadout that is no skill stands for an empty place.
constexpr bool holdsSkill(int id) {
    return id >= idsPerFamily;
}

/// The loadouts by what they fight: 2 monsters, 3 the arena, 4 bosses.
constexpr int monsterLoadout = 2, arenaLoadout = 3, bossLoadout = 4;

/// Any type but the first two is the bosses'.
Loadout& loadoutOf(User& user, int type);
const Loadout& loadoutOf(const User& user, int type);

/// One of the hero's skills at its present proficiency: a row of the reply to "getskill".
struct LearnedSkill {
    /// The skill at its present level.
    int id = 0;
    int family = 0, level = 0;
    Amount exp = 0;

    static LearnedSkill from(const Value& row);
};
using LearnedSkills = std::vector<LearnedSkill>;

/// The rows of a reply to "getskill", by the level at which each skill opens. Unknown skills come first; what
/// is no record is no skill.
LearnedSkills learnedSkills(const ConfigData& tables, const Value& rows);

/// Puts a skill's present id into every place of the three loadouts that holds any level of its family.
void takeLevel(User& user, const LearnedSkill& skill);

} // namespace ember
