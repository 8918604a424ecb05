/*
 * Shows the player's own portrait, level, name, job, power and equipment attributes on the shared
 * attribute sheet. Everything is read again at each opening, so no copy of the values can grow
 * old.
 */
#pragma once

#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "contracts/home.h"
#include "kit/attribute_sheet.h"
#include "kit/view.h"
#include "model/config_data.h"
#include "model/portraits.h"
#include "model/user.h"

namespace ember {

class HeroSheet final : public Dialog<route::PlayerDetail> {
public:
    explicit HeroSheet(GameParts& game) : Dialog(game.kit, attributeSheetLayout), game_(game) {}

private:
    void onShow(const route::PlayerDetail&) override {
        const User& user = game_.user;
        showAttributeSheet(kit, game_.tables, ui,
                           {getUserHeadImg(user.ujob, user.usex), user.ulv, user.uname, user.ujob,
                            user.zhanli, game_.services.get<EquipmentService>().getPanelPropsOfUser()});
    }

    GameParts& game_;
};

} // namespace ember
