#pragma once

#include "contracts/home.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The next step of the ladder of level rewards.
class LevelReward final : public Dialog<route::NewFeatures> {
public:
    explicit LevelReward(GameParts& game);

private:
    void onShow(const route::NewFeatures& args) override;
    void showState(const LevelRewards& ladder);
    void showReward(const Value& reward);
    void claim();

    GameParts& game_;
    bool isClaimable_ = false;
};

} // namespace ember
