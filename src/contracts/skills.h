#pragma once

#include "contracts/contract.h"
#include "core/value.h"

namespace ember::route {

/// The overview of the hero's skills.
struct SkillNew {
    static constexpr std::string_view name = "SkillNew";
    /// The rows of the reply to "getskill", in the order to show; without any, the dialog fetches them.
    Value::List rows;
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
    Value::List rows;
    /// The skill in that place; 0 when it is empty.
    int current = 0;
};

} // namespace ember::route
