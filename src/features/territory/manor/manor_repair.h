#pragma once

#include "contracts/game_parts.h"
#include "contracts/throne_home.h"
#include "kit/view.h"

namespace ember::territory {

/// The home's repair for a fixed price. Its button does nothing yet.
class ManorRepair final : public Dialog<route::ThroneRepair> {
public:
    explicit ManorRepair(GameParts& game);

private:
    void onShow(const route::ThroneRepair&) override;

    GameParts& game_;
};

} // namespace ember::territory
