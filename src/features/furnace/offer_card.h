#pragma once

#include "contracts/furnace.h"
#include "contracts/game_parts.h"
#include "kit/kind_card.h"
#include "kit/slots.h"
#include "kit/view.h"
#include "model/config_data.h"

namespace ember {

/// The shop's card of a kind of equipment, for a forge offer and without anything to buy.
class ForgeOfferCard final : public Dialog<route::EquipRonglianBriefDetail> {
public:
    explicit ForgeOfferCard(GameParts& game) : Dialog(game.kit, "res/ui/shop_equip.json"), game_(game) {
        ui.node("btn_buy").setVisible(false);
    }

private:
    void onShow(const route::EquipRonglianBriefDetail& args) override {
        const EquipKind kind = EquipKind::from(game_.tables.cfgEquip.checked(args.offer->ceid));
        game_.slots.setEquipImg(ui.panel("img_equip"), args.offer, {.showLevel = false});
        drawKindCard(ui, game_.tables, kind, args.offer->star);
    }

    GameParts& game_;
};

} // namespace ember
