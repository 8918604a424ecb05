#pragma once

#include "features/equipment/shop_purchase.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The card of a kind of equipment, rather than of a piece that somebody owns.
class EquipBriefDetail final : public Dialog<route::EquipBriefDetail> {
public:
    explicit EquipBriefDetail(GameParts& game);

private:
    void onShow(const route::EquipBriefDetail& args) override;

    GameParts& game_;
    ShopPurchase purchase_;
    bool buys_ = false;
};

} // namespace ember
