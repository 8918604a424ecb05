#pragma once

#include "contracts/throne_home.h"
#include "features/territory/manor/map_link.h"
#include "kit/view.h"

namespace ember::territory {

/// The home's upgrade on its own, beside the technology list; no control opens it.
class ManorUpgrade final : public Dialog<route::ThroneUpgrade> {
public:
    explicit ManorUpgrade(GameParts& game);

private:
    void onShow(const route::ThroneUpgrade& args) override;
    void showCosts();
    void upgrade();
    void setBusy(const std::string& need);

    GameParts& game_;
    MapLink map_;
    Amount foodCost_ = 0, woodCost_ = 0;
    double countdown_ = -1;
};

} // namespace ember::territory
