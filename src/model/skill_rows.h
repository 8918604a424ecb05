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

} // namespace ember
