#pragma once

#include <string>

#include "core/value.h"

namespace ember {

/// One role of an account.
struct RoleEntry {
    Amount uid = 0;
    std::string uidkey;
    std::string binding;
    int ujob = 0, sex = 0, ulv = 0;
    std::string uname;
    Amount zhanli = 0;
    int vip = 0;

    static RoleEntry from(const Value& entry);
};

} // namespace ember
