#pragma once

#include "contracts/equipment.h"
#include "contracts/game.h"
#include "contracts/home.h"
#include "kit/attribute_sheet.h"
#include "kit/view.h"
#include "model/portraits.h"

namespace ember {

class HeroSheet final : public Dialog<route::PlayerDetail> {
public:
    explicit HeroSheet(Game& game) : Dialog(game.kit, attributeSheetLayout), game_(game) {}

private:
    void onShow(const route::PlayerDetail&) override {
        const User& user = game_.user;
        showAttributeSheet(kit, game_.tables, ui,
                           {getUserHeadImg(user.ujob, user.usex), user.ulv, user.uname, user.ujob,
                            user.zhanli, game_.services.get<EquipmentService>().getPanelPropsOfUser()});
    }

    Game& game_;
};

} // namespace ember
