/*
 * Picks a user's loadout by type, reads the learned skills, and carries a skill's new level into
 * the loadouts.
 */
#include "model/skill_rows.h"

#include <algorithm>

namespace ember {

Loadout& loadoutOf(User& user, int type) {
    if (type == monsterLoadout) return user.userSkill;
    // Every type other than the monster and arena ones ends at userPvbSkill.
    return type == arenaLoadout ? user.userPvpSkill : user.userPvbSkill;
}

const Loadout& loadoutOf(const User& user, int type) {
    // The cast is sound because the other overload writes nothing, and the result goes out as
    // const again.
    return loadoutOf(const_cast<User&>(user), type);
}

LearnedSkill LearnedSkill::from(const Value& row) {
    return {.id = row["skillid"].integer(),
            .family = row["nowsid"].integer(),
            .level = row["skilllv"].integer(),
            .exp = row["nowexp"].whole()};
}

LearnedSkills learnedSkills(const ConfigData& tables, const Value& rows) {
    LearnedSkills skills;
    for (const auto& row : rows.items()) {
        if (row.isMap()) skills.push_back(LearnedSkill::from(row));
    }
    // Skills without a row in the table count as 0 and come first; equal ones keep the server's
    // order.
    std::ranges::stable_sort(skills, {}, [&tables](const LearnedSkill& skill) {
        const Value* row = tables.cfgSkill.find(skill.id);
        return row ? (*row)["slv"].integer() : 0;
    });
    return skills;
}

void takeLevel(User& user, const LearnedSkill& skill) {
    // holdsSkill comes first so that familyOf is asked about held skills alone. The skill's id
    // then replaces whatever member of its family a loadout holds.
    const auto isOfFamily = [&skill](int held) { return holdsSkill(held) && familyOf(held) == skill.family; };
    for (Loadout* loadout : {&user.userSkill, &user.userPvpSkill, &user.userPvbSkill})
        std::ranges::replace_if(*loadout, isOfFamily, skill.id);
}

} // namespace ember
