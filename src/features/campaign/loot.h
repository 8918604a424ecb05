#pragma once

#include "model/equipment.h"

namespace ember {

/// A piece that a boss dropped, as the reports tell of it.
struct Loot {
    /// Null when the server sold it at once.
    Equip piece;
    /// Of a piece that was sold: its quality, and what it fetched.
    int star = 0;
    Amount coins = 0, stones = 0;

    /// Reads a list of [1, record] and [2, star, coins, stones].
    static std::vector<Loot> listFrom(const Value& entries) {
        constexpr int kept = 1, sold = 2;
        std::vector<Loot> loot;
        for (const Value& entry : entries.items()) {
            if (entry[0].integer() == kept) loot.push_back({readEquip(entry[1])});
            if (entry[0].integer() == sold)
                loot.push_back({nullptr, entry[1].integer(), entry[2].whole(), entry[3].whole()});
        }
        return loot;
    }
};

} // namespace ember
