#pragma once

#include "core/command.h"

namespace ember::territory {

/// Army orders: the most that grow back, and the purchase of ten more.
constexpr int fullOrders = 100, ordersBought = 10;
using BuyOrders = Done<"buyManorPower">;

/// Diamonds for ten orders after that many purchases.
int orderPrice(int purchasesMade);

} // namespace ember::territory
