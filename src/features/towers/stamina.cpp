/*
 * Works out what stamina may still be bought today in coins or in diamonds, and words the question
 * asked before a purchase. It keeps no state: the caller passes in the points bought today and the
 * VIP level.
 */
#include "features/towers/stamina.h"

#include "kit/runs.h"

namespace ember::towers {
namespace {

constexpr const char* staminaIcon = "res/ui/icon/icon_06.png";
constexpr double iconSide = 36;
constexpr Color diamondInk{255, 0, 255}, pointsInk{255, 215, 0}, allowanceInk{0, 191, 255};

} // namespace

// Each test relies on the ones above it, so the bounds must stay in rising order: VIP 4 gives 1,
// VIP 5 gives 2, and 15 or more falls through to 5.
int getVipBuyNum(ServerKey vip) {
    if (vip <= 1) return 0;
    if (vip <= 4) return 1;
    if (vip <= 8) return 2;
    if (vip <= 11) return 3;
    if (vip <= 14) return 4;
    return 5;
}

PurchaseOffer coinPurchase(Amount boughtToday) {
    // With 12 bought, 3 are left; the clamp keeps a larger count from turning negative.
    return {std::max<Amount>(0, coinPoints - boughtToday),
            {{1, coinsPerPoint}, {5, 5 * coinsPerPoint}},
            PurchaseOffer::Currency::Coin};
}

PurchaseOffer diamondPurchase(Amount boughtToday, ServerKey vip) {
    // VIP points widen the same base allowance: at VIP 5 with 4 bought, 15 + 2 - 4 leaves 13.
    return {std::max<Amount>(0, coinPoints + getVipBuyNum(vip) - boughtToday),
            {{1, diamondsPerPoint}, {5, 5 * diamondsPerPoint}},
            PurchaseOffer::Currency::Diamond};
}

AlertText purchaseQuestion(const Lang& tr, PurchaseOffer::Currency currency, const StaminaPack& pack,
                           ServerKey vip, Amount left) {
    if (currency == PurchaseOffer::Currency::Coin)
        return Runs{rte(tr("确定消耗{1}金币购买{2}", pack.cost, pack.num), 25, color::white),
                    pictureRun(staminaIcon, iconSide)};
    return Runs{rte(tr("你的体力不足，要花费"), 25, color::white),
                rte(tr("{1}钻石", pack.cost), 25, diamondInk),
                rte(tr("购买"), 25, color::white),
                rte(toText(pack.num), 25, pointsInk),
                pictureRun(staminaIcon, iconSide),
                rte("\n", 25, color::white),
                rte(tr("您是VIP{1},还可以购买{2}次", vip, left), 25, allowanceInk)};
}

} // namespace ember::towers
