#pragma once

#include "core/command.h"
#include "model/gift_list.h"

namespace ember {

/// What the task bars show of the reply to "getGiftInfoNew".
struct TaskSummary {
    std::string mainTask;
    /// None after a refusal, which empties the label and leaves the glow as it is.
    std::optional<bool> claimable;

    static TaskSummary from(const GiftList& list) {
        return {list.mainTask ? list.mainTask->name : std::string(), list.anyClaimable()};
    }
    /// Whatever the server answered.
    static TaskSummary from(const Reply& reply) {
        return reply.ok() ? from(GiftList::from(reply)) : TaskSummary{};
    }
};

} // namespace ember
