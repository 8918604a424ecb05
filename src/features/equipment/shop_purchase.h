#pragma once

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "kit/component.h"

namespace ember {
struct BuyShopGoods;

/// The buy button of the two equipment cards.
class ShopPurchase final : Component {
public:
    /// What a purchase adds to the amount behind the shop's rate label.
    enum class Counts { Price, One };

    ShopPurchase(GameParts& game, Counts counts) : Component(game.kit), game_(game), counts_(counts) {}

    /// The shop may be gone by the time the player buys, or the reply comes.
    void offer(Amount goodsId, ShopPlace place);
    void buy();

private:
    struct Order {
        Amount goodsId = 0;
        ShopPlace place;

        /// Null once the shop is gone.
        ShopParent* shop() const { return place.shop.get(); }
    };

    void takeRestocked(const Order& order, const BuyShopGoods& purchase);
    void takeSoldOut(const Order& order, const BuyShopGoods& purchase);
    void announce(const RewardItem& goods);

    GameParts& game_;
    Counts counts_;
    Order offered_;
};

} // namespace ember
