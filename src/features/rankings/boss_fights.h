#pragma once

#include "contracts/challenges.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The world boss's latest fights, the whole server's, each to be watched again.
class BossFightList final : public Dialog<route::CvcReplay> {
public:
    explicit BossFightList(GameParts& game);

private:
    void onShow(const route::CvcReplay& route) override;
    void showFight(const Ui& row, const BossFight& fight);
    void replay(Amount logid);

    GameParts& game_;
};

} // namespace ember
