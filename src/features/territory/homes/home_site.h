#pragma once

#include "contracts/territory.h"
#include "kit/view.h"

namespace ember {
class GameParts;
} // namespace ember

namespace ember::territory {

/// Where the player builds a home in the territory, and waits for it to stand. Once it stands, it leads on to
/// the world map, from whatever screen shows by then.
class HomeSite final : public Screen<route::ThroneMy> {
public:
    explicit HomeSite(GameParts& game);

    /// Bosses that must have fallen before the building may begin; not the world's own gate.
    static constexpr int buildGate = 15;
    /// Smelting points that the building costs, and the time that it takes, as shown before it begins.
    static constexpr Amount buildCost = 0;
    static constexpr double buildSeconds = 60;

    /// Seconds left of the building; −1 while no countdown runs.
    double buildTime() const { return buildTime_; }

private:
    void onShow(const route::ThroneMy& args) override;
    void showGate();
    void showState(const HomeState& home);
    void showPanels(int stage);
    void showUnbuilt();
    void showBuilding(double seconds);
    void goToWorld(const ManorInfo& manor);
    void showBuildEffect(bool on);
    void build();
    void tick();
    void check();
    void showLeft();

    GameParts& game_;
    double buildTime_ = -1;
};

} // namespace ember::territory
