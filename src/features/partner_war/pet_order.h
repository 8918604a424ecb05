#pragma once

#include "contracts/partner_war.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Shows the player's own team, whose order can be changed, or a scouted one.
class PetOrder final : public Dialog<route::PetOrder> {
public:
    explicit PetOrder(GameParts& game);

private:
    void onShow(const route::PetOrder& route) override;
    void isTouchButton(bool own);
    void displayPetOrder(const WarLineUp& lineUp, bool own);
    void drawSlot(const Ui& slot, int job, const std::string& name, Amount power);
    void changeOrder(int button);

    GameParts& game_;
    bool own_ = false;
};

} // namespace ember
