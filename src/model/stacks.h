#pragma once

#include "model/commands.h"
#include "model/item_store.h"

namespace ember {

/// Takes the counts of the item stacks into the store.
inline void takeItemCounts(ItemStore& items, const ItemCounts& stacks) {
    for (const auto& [itemid, count] : stacks.counts) items.setItemCount(itemid, count);
}

} // namespace ember
