#pragma once

#include "contracts/game.h"
#include "contracts/home.h"
#include "kit/view.h"

namespace ember {

/// The next step of the ladder of level rewards.
class LevelReward final : public Dialog<route::NewFeatures> {
public:
    explicit LevelReward(Game& game);

private:
    void onShow(const route::NewFeatures& args) override;
    void showState(const LevelRewards& ladder);
    void showReward(const Value& reward);
    void claim();

    Game& game_;
    bool isClaimable_ = false;
};

} // namespace ember
