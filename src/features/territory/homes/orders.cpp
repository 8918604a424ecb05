/*
 * Prices a purchase by the first bound above the number already made: 2 gives 10, 3 gives 20, and
 * from 20 on it is 100.
 */
#include "features/territory/homes/orders.h"

#include <array>

namespace ember::territory {

int orderPrice(int purchasesMade) {
    constexpr std::array<std::pair<int, int>, 5> below{{{3, 10}, {6, 20}, {10, 30}, {15, 40}, {20, 50}}};
    for (const auto& [bound, price] : below)
        if (purchasesMade < bound) return price;
    return 100;
}

} // namespace ember::territory
