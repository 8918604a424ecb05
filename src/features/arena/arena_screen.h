#pragma once

#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The arena: the player's standing, the opponents on offer and the cycle's countdown.
class ArenaScreen final : public Screen<route::PvpUI> {
public:
    explicit ArenaScreen(GameParts& game);

private:
    void onShow(const route::PvpUI& route) override;
    void showStanding();
    void getPvpInfo();
    void setRow(const Ui& row, const ArenaOpponent& opponent);
    void tick();
    void showTime();

    void refresh();
    void openRanking();
    void openReplays();
    void showCard(Amount uid);
    void challenge(Amount uid);
    void afterFight(bool won);

    GameParts& game_;
    ArenaStanding my_;
    std::vector<ArenaOpponent> yours_;
    /// The rules dialog counts down in this record; a re-read replaces it.
    std::shared_ptr<ArenaSeason> openInfo_ = std::make_shared<ArenaSeason>();
    int crossNum_ = 0;
    /// The score last shown, for the change after a fight.
    Amount oldScore_ = 0;
    /// Seconds left in the cycle.
    Amount time_ = 0;
};

} // namespace ember
