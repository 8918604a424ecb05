#pragma once

#include "contracts/challenges.h"
#include "contracts/game.h"
#include "kit/component.h"

namespace ember {

/// The one road to the dig map, for the home's building, the item cards and the tasks.
class MineOpening final : public MiningService, public Component {
public:
    explicit MineOpening(Game& game) : Component(game.kit), game_(game) {}

    void openDigMap() override {
        if (!game_.passes(gate::mining)) return;
        requestAlert<GemInfo>({}, [this](const GemInfo& mine) {
            if (!game_.user.mineInfo.isAbsent()) return switchTo(route::MineMap{mine});
            requestAlert<MineCells>({}, [this, mine](const MineCells& map) {
                game_.user.mineInfo = map.cells;
                switchTo(route::MineMap{mine});
            });
        });
    }

private:
    Game& game_;
};

} // namespace ember
