#pragma once

#include <map>

#include "battle/role.h"
#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The elite dungeon: three difficulties of twelve floors, fought in order, one boss a floor.
class SkyTowerScreen final : public Screen<route::SkyTower> {
public:
    static constexpr int maxtid = 12;

    explicit SkyTowerScreen(GameParts& game);

    /// Reads the first kills and the player's record anew.
    void getTowerInfo();

private:
    void onShow(const route::SkyTower& args) override;
    void readPvtInfo(const PvtInfo& info);
    void chooseFloor();
    void showFloor(Amount tid);
    void showArrows(Amount tid);
    void step(int floors);
    void switchDifficulty(int difficulty);
    void sweep();
    void challenge();
    void afterFight(bool won);
    bool hasDifficulty(int difficulty) const { return cfgmax_.contains(difficulty); }
    /// The frontier of a difficulty, lowered to its last floor.
    Amount reachable(int difficulty) const;

    GameParts& game_;
    /// The highest tid of each difficulty in the tower table.
    std::map<int, Amount> cfgmax_;
    int type_ = 0;
    std::string warm_;
    std::optional<PvtInfo> myinfo_;
    std::map<Amount, std::string> rank_;
    int tlv_ = 0;
    Amount tid_ = 0;
    std::unique_ptr<battle::Role> boss_;
};

} // namespace ember
