#pragma once

#include "contracts/partner_war.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The player's standing in the partner war, and the opponents on offer.
class Petvpet final : public Screen<route::Petvpet> {
public:
    explicit Petvpet(GameParts& game);

private:
    void onShow(const route::Petvpet& route) override;
    void refreshMyInfo(const WarRank& rank);
    void refreshUI(std::vector<WarOpponent> opponents);
    void setItemInfo(const Ui& row, const WarOpponent& opponent);
    std::string rewardText(const WarRank& rank) const;

    void reload();
    void showCard(const WarOpponent& opponent);
    void scout(Amount uid);
    void attack(Amount uid);
    /// Given an opponent, the fight follows the purchase.
    void buyPet(std::optional<Amount> uid);
    void startFight(Amount uid);

    GameParts& game_;
    /// The challenges left today.
    int petvNum_ = 0;
    /// The well fills the screen at most; a short ladder stands in a shorter one.
    double tallestWell_ = 0;
};

} // namespace ember
