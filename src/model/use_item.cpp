/*
 * Decides from the first sent parameter whether the reply's value is read as a piece, as rewards
 * or not at all.
 */
#include "model/use_item.h"

#include "model/fixed_tables.h"

namespace ember {

UseItem UseItem::read(const Reply& reply, const Params& sent) {
    const int itemid = sent.empty() ? 0 : sent.front().integer();
    if (itemid == item::artifactFragment) return {.piece = readEquip(need(reply, 1))};
    if (itemid == item::gift || itemid == item::supplies)
        return {.contents = need(reply, 1).listOf<RewardItem>()};
    return {};
}

} // namespace ember
