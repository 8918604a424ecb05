#pragma once

#include "contracts/activities.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Gifts first by state, and among those not reached the two ranges of featured gifts first.
std::vector<GiftEntry> giftOrder(std::vector<GiftEntry> gifts);

/// The gifts of the list of tasks and gifts, with their rewards, to be claimed.
class GiftDialog final : public Dialog<route::Gift> {
public:
    explicit GiftDialog(GameParts& game);

private:
    void onShow(const route::Gift& args) override;
    void draw(std::vector<GiftEntry> gifts);
    void fillRow(Node& row, const GiftEntry& gift);
    Runs rewardLine(const GiftEntry& gift) const;
    void claim(int gid);

    GameParts& game_;
};

} // namespace ember
