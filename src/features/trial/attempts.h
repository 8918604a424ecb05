#pragma once

#include <array>
#include <string>

#include "core/command.h"

namespace ember {

/// The attempts left at each kind of trial, and the day that says which kind is open.
struct TrialAttempts {
    /// A refusal only tells its message.
    bool ok = true;
    std::string message;
    /// From 1, Sunday, to 7.
    int weekday = 1;
    std::array<Amount, 3> left{};

    /// The reply to "udailyinfo".
    static TrialAttempts from(const Reply& reply) {
        if (!reply.ok()) return {.ok = false, .message = reply.message()};
        return {.weekday = need(reply, 1).integer(),
                .left = {need(reply, 2).whole(), need(reply, 3).whole(), need(reply, 4).whole()}};
    }
};

} // namespace ember
