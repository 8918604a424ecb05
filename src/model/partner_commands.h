#pragma once

#include "model/item_store.h"

namespace ember {

/// A partner or a mercenary dismissed: the fragments that it left, and the pieces that it wore.
struct PartnerDismissed {
    static constexpr std::string_view name = "breakPartner";
    RewardItem fragments;
    /// Without the empty records of the slots that it left bare.
    std::vector<Equip> pieces;
    static PartnerDismissed read(const Reply& reply) {
        PartnerDismissed read{RewardItem::from(need(reply, 1)), {}};
        for (const Value& record : reply[2].items())
            if (record["eid"].whole() != 0) read.pieces.push_back(readEquip(record));
        return read;
    }
};

} // namespace ember
