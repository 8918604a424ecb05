#pragma once

#include "contracts/activities.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The player's VIP progress, and what each level grants, a page each.
class VipDialog final : public Dialog<route::Vip> {
public:
    explicit VipDialog(GameParts& game);

private:
    void onShow(const route::Vip& args) override;
    void changeVipPage(int step);

    GameParts& game_;
    int page_ = 0;
};

} // namespace ember
