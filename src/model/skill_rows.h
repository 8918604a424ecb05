#pragma once

#include <algorithm>

#include "model/config_data.h"

namespace ember {

/// The rows of the reply to "getskill", by the level at which each skill opens. Unknown skills come first.
inline Value::List sortedByOpening(const ConfigData& tables, Value::List rows) {
    std::ranges::stable_sort(rows, {}, [&tables](const Value& row) {
        const Value* skill = tables.cfgSkill.find(row["skillid"].whole());
        return skill ? (*skill)["slv"].integer() : 0;
    });
    return rows;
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

} // namespace ember
