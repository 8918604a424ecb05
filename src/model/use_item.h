#pragma once

#include "core/command.h"
#include "model/equipment.h"
#include "model/item_store.h"

namespace ember {

/// An item used, [item id]. What the reply brings depends on the item: the fragments of an artifact the piece
/// that they make ([1], its record), a gift or the supplies their contents ([1], a list of rewards), and a
/// ticket or a potion nothing more.
struct UseItem {
    static constexpr std::string_view name = "useItem";
    /// Null but for the fragments of an artifact.
    Equip piece;
    std::vector<RewardItem> contents;
    static UseItem read(const Reply& reply, const Params& sent);
};

} // namespace ember
