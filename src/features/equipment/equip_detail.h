#pragma once

#include "features/equipment/shop_purchase.h"
#include "kit/tooltips.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The card of one piece: the player's own with its actions, another player's, or goods of the shop.
class EquipDetail final : public Dialog<route::EquipDetail> {
public:
    explicit EquipDetail(GameParts& game);

    void reroll();

    Node& enhanceButton() const { return ui.node("btn_qianghua"); }
    Node& inheritButton() const { return ui.node("btn_sq_pass"); }

private:
    void onShow(const route::EquipDetail& args) override;
    void showActions();
    void drawPicture();
    void drawText();
    TooltipParts tooltipParts() const;
    void fitBody();

    void leadTo(const Route auto& route);
    void change();
    void share();
    void sell();
    void sendSale(EquipId eid);
    void toggleLock();

    GameParts& game_;
    ShopPurchase purchase_;
    route::EquipDetail shown_;
};

} // namespace ember
