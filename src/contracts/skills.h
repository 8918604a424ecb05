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

} // namespace ember::route
