#pragma once

#include "contracts/contract.h"
#include "engine/base/lifetime.h"
#include "model/skill_rows.h"

namespace ember::route {

/// The overview of the hero's skills.
struct SkillNew {
    static constexpr std::string_view name = "SkillNew";
    /// In the order to show; without any, the dialog fetches them.
    LearnedSkills rows;
    int loadoutType = 1;
};

/// Choosing the skill for one place of a loadout.
struct SkillSelect {
    static constexpr std::string_view name = "SkillSelect";
    /// 2 monsters, 3 arena, 4 bosses.
    int loadoutType = 2;
    /// Counted from 0.
    int place = 0;
    /// As for `SkillNew`.
    LearnedSkills rows;
    /// The skill in that place; 0 when it is empty.
    int current = 0;
    /// Runs once the server has stored the loadout.
    Owned<void()> onStored;
};

/// All that a partner of one job can learn.
struct SkillPartner {
    static constexpr std::string_view name = "SkillPartner";
    int job = 1;
};

/// The arena loadout as a list that can be reordered.
struct SkillPvp {
    static constexpr std::string_view name = "SkillPvp";
};

/// Raising one skill's proficiency with skill books.
struct SkillUpgrade {
    static constexpr std::string_view name = "SkillUpgrade";
    LearnedSkill skill;
    int loadoutType = 1;
};

} // namespace ember::route
