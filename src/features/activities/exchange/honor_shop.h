#pragma once

#include "contracts/bag.h"
#include "kit/view.h"

namespace ember {

class GameParts;
namespace exchange {
struct HonourList;
}

namespace route {
/// Six goods for honour, which the server chooses.
struct HonorShop {
    static constexpr std::string_view name = "HonorShop";
};
} // namespace route

/// The honour shop: the goods of the server's list that are not bought yet, and a new list for honour. The
/// item card buys on its behalf.
class HonorShop final : public Dialog<route::HonorShop>, public ShopParent {
public:
    explicit HonorShop(GameParts& game);

    int addBuy(Amount goodsId) override;
    void draw() override;
    void getShopItem() override;

private:
    void onShow(const route::HonorShop& args) override;
    void load(const exchange::HonourList& list);
    void fillPanel(const Ui& panel, Amount goodsId);
    void buy(Amount goodsId);
    void askRefresh();
    void showHonour();

    GameParts& game_;
    std::vector<Amount> goods_, buys_;
    int reset_ = 0;
};

} // namespace ember
