#pragma once

#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The reward tiers, which open during the season, and the season's countdown.
class RuleDialog final : public Dialog<route::PvpRule> {
public:
    explicit RuleDialog(GameParts& game);

private:
    void onShow(const route::PvpRule& route) override;
    void showTier(const Ui& row, std::size_t tier, std::size_t firstClosed);
    void countTier();
    void showTierTime();
    void countSeason();
    void showSeasonTime();
    void openLastSeason();

    std::shared_ptr<ArenaSeason> season_ = std::make_shared<ArenaSeason>();
    /// The row that counts down to the next tier; none when all are open.
    Weak<Node> counting_;
};

} // namespace ember
