#pragma once

#include "model/item_store.h"

namespace ember::battle {

enum class BattleResult { Lost = 0, Win = 1, Draw = 2, NoResult = 3 };

/// A piece that a fight dropped.
struct Drop {
    /// Null when the server sold it at once.
    Equip piece;
    /// Of a piece that was sold: its quality, and what it fetched.
    int star = 0;
    Amount soldFor = 0, stones = 0;
};

/// Reads a list of [1, record] and [2, star, coins, stones], as every fight and sweep sends its drops.
std::vector<Drop> readDrops(const Value& entries);

struct Prize {
    Amount exp = 0;
    Amount coin = 0;
    std::vector<Drop> equip;
    /// Enhancement stones.
    Amount jinghua = 0;
    Amount diamond = 0;
    std::vector<RewardItem> items;
    /// Keys of the Dark Tower.
    Amount darkKey = 0;
};

struct ResultData {
    BattleResult result = BattleResult::NoResult;
    Prize prize;
    /// The campaign map after the fight; 0 when the reply names none.
    int newMapId = 0;
    /// The idle statistics, as they came.
    Value statisticsData;
};

/// Hears the end of a fight; there is no result after a fight error.
using FinishHandler = std::function<void(const std::optional<ResultData>&)>;

} // namespace ember::battle
