#pragma once

#include "core/command.h"
#include "model/item_store.h"

namespace ember {

/// Takes the counts of the reply to "getAllItem" into the store; a refusal changes nothing.
inline void takeItemCounts(ItemStore& items, const Reply& reply) {
    if (!reply.ok()) return;
    for (const auto& stack : reply[1].items())
        items.setItemCount(stack["itemid"].integer(), stack["count"].whole());
}

} // namespace ember
