#pragma once

#include "contracts/game.h"
#include "contracts/partner_war.h"
#include "kit/view.h"

namespace ember {

/// Shows the player's own team, whose order can be changed, or a scouted one.
class PetOrder final : public Dialog<route::PetOrder> {
public:
    explicit PetOrder(Game& game);

private:
    void onShow(const route::PetOrder& route) override;
    void isTouchButton(bool own);
    void displayPetOrder(const Value& team, bool own);
    void drawSlot(const Ui& slot, int job, const std::string& name, Amount power);
    void changeOrder(int button);

    Game& game_;
    bool own_ = false;
};

} // namespace ember
