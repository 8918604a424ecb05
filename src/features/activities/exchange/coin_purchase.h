#pragma once

#include "contracts/activities.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Coins for diamonds, as many times a day as the VIP level allows; the server keeps the count.
class ShopBuyCoin final : public Dialog<route::ShopBuyCoin> {
public:
    explicit ShopBuyCoin(GameParts& game);

private:
    void onShow(const route::ShopBuyCoin& args) override;
    void redraw();
    void buy(std::string_view command);

    GameParts& game_;
    Owned<void()> showParentHeader_;
};

} // namespace ember
