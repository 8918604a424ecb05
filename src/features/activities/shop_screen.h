#pragma once

#include "contracts/activities.h"
#include "contracts/bag.h"
#include "kit/view.h"

namespace ember {

struct BuyShopGoods;
class GameParts;

/// What the next refresh of the list costs, the `refreshes` bought so far counted.
Amount shopRefreshPrice(int refreshes);
/// The rate label's share of a thousand, whole and at most 100.
int shopRatePercent(Amount n);

/// The equipment shop: the goods that the server offers, bought one by one or all at once, and a new list for
/// a price.
class ShopScreen final : public Screen<route::ShopUI>, public ShopParent {
public:
    explicit ShopScreen(GameParts& game);

    /// The first goods' buy button, while the shop shows and has one.
    Weak<Node> firstGoodButton() const;
    std::size_t goodsCount() const { return goods_.size(); }

    int addBuy(Amount goodsId) override;
    void replaceGoods(int index, const ShopGoods& goods) override;
    void draw() override;
    void raiseRate(Amount by) override;

private:
    void onShow(const route::ShopUI& args) override;
    void load(const ShopStock& stock);
    void showHeader();
    void fillCell(Node& cell, std::size_t index);
    void openCard(std::size_t index);
    void buy(Amount goodsId, std::size_t index);
    void takeSoldOut(Amount goodsId, const BuyShopGoods& purchase);
    void takeRestocked(std::size_t index, const BuyShopGoods& purchase);
    void buyAll();
    void askRefresh();
    void refresh();
    void showNewRate();

    GameParts& game_;
    std::vector<ShopGoods> goods_;
    std::vector<Amount> buys_;
    Amount n_ = 0;
    int reset_ = 0;
    Weak<Node> firstGoodButton_;
};

} // namespace ember
