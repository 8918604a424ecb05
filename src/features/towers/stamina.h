#pragma once

#include <vector>

#include "core/text.h"
#include "kit/alert_manager.h"

namespace ember::towers {

// Stamina of the Dark Tower: it never grows back, so it is bought, first with coins and then with diamonds.

/// Points that coins can buy each day.
constexpr Amount coinPoints = 15;
constexpr Amount coinsPerPoint = 3000, diamondsPerPoint = 10;
/// Keys that open the chest, and keys that one merchant sells.
constexpr Amount chestKeys = 10, merchantKeys = 3;
constexpr Amount keyPricePerLevel = 5000;
/// A key is drawn as this item, but it is a counter of the tower and never enters the bag.
constexpr int keyItem = 60, staminaItem = 70, staminaPotion = 75;

/// Further diamond points a day by VIP level.
int getVipBuyNum(ServerKey vip);

struct StaminaPack {
    Amount num = 0;
    Amount cost = 0;
};

/// What the purchase dialog offers: the points still to be bought today in one currency, and its packs.
struct PurchaseOffer {
    enum class Currency { Coin, Diamond };
    Amount num = 0;
    std::vector<StaminaPack> list;
    Currency type = Currency::Coin;
};

PurchaseOffer coinPurchase(Amount boughtToday);
PurchaseOffer diamondPurchase(Amount boughtToday, ServerKey vip);

/// The question before a purchase: for diamonds it tells the points still to be bought.
AlertText purchaseQuestion(const Lang& tr, PurchaseOffer::Currency currency, const StaminaPack& pack,
                           ServerKey vip, Amount left);

} // namespace ember::towers
