#pragma once

#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Raises the auto-mining tool for iron sand; each level adds a tenth to the ore of a run.
class ToolUpgrade final : public Dialog<route::MiningToolUpgrade> {
public:
    explicit ToolUpgrade(GameParts& game);

private:
    void onShow(const route::MiningToolUpgrade& route) override;
    void showLevel(int level);
    void upgrade();

    GameParts& game_;
    int level_ = 1;
    bool fromBag_ = false;
};

} // namespace ember
