#pragma once

#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// One ranking list, a row for each of the best, in any of its ten kinds.
class RankList final : public Dialog<route::PvpRank> {
public:
    explicit RankList(GameParts& game);

private:
    void onShow(const route::PvpRank& args) override;
    void drawRow(Node& row, const std::string& kind, const RankEntry& entry, int place);
    void openCard(Amount uid);

    GameParts& game_;
};

} // namespace ember
