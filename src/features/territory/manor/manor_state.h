#pragma once

#include "contracts/throne_home.h"
#include "features/territory/manor/map_link.h"
#include "kit/view.h"

namespace ember::territory {

/// The condition of the home, kept up by the second while the dialog shows.
struct Upkeep {
    int manorLv = 1;
    Amount maxHp = 0, nowhp = 0;
    double repairts = 0;
    int fire = 0, protect = 0;
    int def = 0;
    double defleft = 0, protectleft = 0, protectcd = 0;
    Amount hate = 0;
    double hatetime = 0;
    double warntsleft = -1;

    /// Walls that a home of its level has room for.
    int wallCap() const { return manorLv + 2; }
};

/// The home's state: defence points, walls, fire, protection, hostility, warnings and bounties.
class ManorState final : public Dialog<route::ThroneState> {
public:
    explicit ManorState(GameParts& game);

    const Upkeep& upkeep() const { return upkeep_; }

private:
    void onShow(const route::ThroneState& args) override;

    void reavealLift();
    void reavealDefence();
    void reavealBoss();
    void reavealProtect();
    void fireEffect(bool burning);
    void protectEffect(bool shielded);
    void reavealTip(int row);
    void hideTip();
    void tick();

    void service();
    void mendWalls();
    void protect();
    void openWarnings();
    void openBounties();

    Amount maxHpOf(int level) const;

    GameParts& game_;
    MapLink map_;
    Upkeep upkeep_;
    int shownTip_ = 0;
};

} // namespace ember::territory
