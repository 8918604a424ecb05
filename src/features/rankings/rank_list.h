#pragma once

#include "contracts/challenges.h"
#include "contracts/game.h"
#include "kit/view.h"

namespace ember {

/// One ranking list, a row for each of the best, in any of its ten kinds.
class RankList final : public Dialog<route::PvpRank> {
public:
    explicit RankList(Game& game);

private:
    void onShow(const route::PvpRank& args) override;
    void drawRow(Node& row, const std::string& kind, const RankEntry& entry, int place);
    void openCard(Amount uid);

    Game& game_;
};

} // namespace ember
