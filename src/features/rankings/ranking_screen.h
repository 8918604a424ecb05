#pragma once

#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The number one of each of the six rankings, each leading to its whole list and to the leader's card.
class RankingScreen final : public Screen<route::RankingUI> {
public:
    explicit RankingScreen(GameParts& game);

private:
    void onShow(const route::RankingUI& args) override;
    void store(const TopRankings& top);
    void redraw();
    void drawCard(Node& card, int kind, const RankEntry& leader);
    void openList(int kind);
    void openCard(Amount uid);

    GameParts& game_;
    /// The number one of each kind, as the last reply gave them.
    TopRankings userRankingList_;
    bool needRefresh_ = false;
};

} // namespace ember
