#pragma once

#include "core/command.h"
#include "features/skills/skills.h"
#include "model/commands.h"
#include "model/skill_rows.h"

namespace ember::skills {

using Learned = SkillsLearned;

/// A loadout as the server stored it; sent under the name of its loadout's type.
struct StoredLoadout {
    static constexpr std::string_view name = "setSkill";
    static constexpr std::array<std::string_view, 2> sentAs{"setPvpSkill", "setPvbSkill"};
    Loadout loadout{};
    static StoredLoadout read(const Reply& reply) { return {storedLoadout(reply)}; }
};

/// One skill book read: the skill's proficiency after it.
struct ProficiencyGain {
    static constexpr std::string_view name = "upskilllv";
    bool isNewLevel = false;
    int level = 0;
    Amount exp = 0;

    static ProficiencyGain read(const Reply& reply) {
        constexpr int expGrew = 3;
        return {.isNewLevel = need(reply, 1).integer() != expGrew,
                .level = need(reply, 2).integer(),
                .exp = need(reply, 3).whole()};
    }
};

} // namespace ember::skills
