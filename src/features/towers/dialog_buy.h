#pragma once

#include "features/towers/counters.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Buys the Dark Tower's stamina in packs of one currency, or restores it with a potion from the bag.
class DialogBuy final : public Dialog<route::DialogBuy> {
public:
    explicit DialogBuy(GameParts& game);

private:
    void onShow(const route::DialogBuy& args) override;
    void showLeft();
    void fillPotionRow(const Ui& row);
    void fillPackRow(const Ui& row, const towers::StaminaPack& pack);
    void buy(const towers::StaminaPack& pack);
    void usePotion(const Ui& row);
    bool inCoins() const { return offer_.type == towers::PurchaseOffer::Currency::Coin; }

    GameParts& game_;
    towers::PurchaseOffer offer_;
    WeakRef<towers::TowerCounters> screen_;
    Amount maxNum_ = 0;
    /// Counts the showings, so that a late purchase does not count against another offer.
    int showing_ = 0;
};

} // namespace ember
