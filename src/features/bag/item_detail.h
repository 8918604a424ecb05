#pragma once

#include "contracts/bag.h"
#include "features/bag/item_actions.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The card of one item, from which it is used or bought.
class ItemDetail final : public Dialog<route::ItemDetail> {
public:
    explicit ItemDetail(GameParts& game);

private:
    /// A purchase under way.
    struct Order {
        route::ItemDetail goods;

        /// Null once the shop is gone.
        ShopParent* shop() const { return goods.parent.get(); }
    };

    void onShow(const route::ItemDetail& args) override;
    void showButtons();
    void showCount(Amount count);
    void checkItemNum(int itemid);

    void buy();
    void buyShop(const Order& order);
    void buyHonour(const Order& order);
    void buyClub(const Order& order);
    /// A shop's goods: an item, or a piece.
    void bookPurchase(const RewardItem& goods);
    void takeExchanged(const RewardItem& goods);

    GameParts& game_;
    ItemActions actions_;
    Order shown_;
};

} // namespace ember
