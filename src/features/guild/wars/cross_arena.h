#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The arena across servers: the player's standing, opponents from other servers, and the honour shop.
class CrossArenaScreen final : public Screen<route::CrossServerWar> {
public:
    explicit CrossArenaScreen(GameParts& game);

private:
    void onShow(const route::CrossServerWar& args) override;
    void showTab(bool fights);
    void showOwn();
    void listOpponents();
    void drawOpponent(const Ui& row, const CrossEntry& opponent);
    void buildShop();

    void refresh();
    void challenge(Amount uid);
    void afterFight(bool won);
    void exchange(std::size_t good);

    GameParts& game_;
    CrossEntry my_;
    std::vector<CrossEntry> yours_;
    int crossNum_ = 0;
    Amount myHonor_ = 0;
    /// The score shown when the standing was last filled, for the gain after a fight.
    Amount oldScore_ = 0;
    /// The player's level when the shop's rows were built, which sets their amounts.
    int shopLevel_ = 0;
};

/// By rank, then the strongest, then by uid.
void sortOpponents(std::vector<CrossEntry>& opponents);

} // namespace ember
