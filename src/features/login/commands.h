#pragma once

#include "core/command.h"

namespace ember::login {

/// The hero just created, or why not: the reply is the outcome alone.
struct CreateHero {
    static constexpr std::string_view name = "setUinfoRW";
    static bool accepts(int) { return true; }
    int outcome = 0;
    static CreateHero read(const Reply& reply) { return {reply.integer()}; }
};

using BindAccount = Done<"bindFacebook">;
using UnbindAccount = Done<"unbindFacebook">;
using PhoneType = Done<"getPhoneType">;

} // namespace ember::login
