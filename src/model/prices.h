#pragma once

#include "core/value.h"

/// Prices in diamonds that rise with the purchases made today.
namespace ember {

/// Of one more sweep of a campaign boss, in the sweep dialog.
constexpr Amount bossSweepPrice(int bought) {
    if (bought < 2) return 20;
    if (bought < 5) return 50;
    return bought < 10 ? 100 : 150;
}

/// The same, as the old map screen quotes it.
constexpr Amount mapSweepPrice(int bought) {
    if (bought < 2) return 50;
    if (bought < 5) return 100;
    return bought < 10 ? 150 : 250;
}

/// Of one more activation of a suit.
constexpr Amount suitActivationPrice(int bought) {
    constexpr std::pair<int, Amount> priceUpTo[] = {{2, 10},  {5, 20},   {9, 40},
                                                    {19, 80}, {29, 150}, {50, 250}};
    for (const auto& [most, price] : priceUpTo) {
        if (bought <= most) return price;
    }
    return 0;
}

} // namespace ember
