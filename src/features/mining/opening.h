#pragma once

#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "kit/component.h"
#include "model/gates.h"
#include "model/user.h"

namespace ember {

/// The one road to the dig map, for the home's building, the item cards and the tasks.
class MineOpening final : public MiningService, public Component {
public:
    explicit MineOpening(GameParts& game) : Component(game.kit), game_(game) {}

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
    GameParts& game_;
};

} // namespace ember
