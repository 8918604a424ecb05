#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "kit/runs.h"
#include "model/marches.h"
#include "model/world_cell.h"

namespace ember {

struct TaskSummary;

namespace route {

/// The world map.
struct ThroneMap {
    static constexpr std::string_view name = "ThroneMap";
    /// Where the guild's statue dialog sends the player to place a statue.
    struct Placing {
        /// The statue's order.
        int id = 0;
        CellPos pos;
    };
    /// The player's own marches, and the home.
    std::vector<OwnMarch> marches;
    ManorInfo manor;
    /// The growth tasks lead the player to recruit mercenaries.
    bool guideFlag = false;
    std::optional<Placing> placing;
};

/// The home that is not yet built.
struct ThroneMy {
    static constexpr std::string_view name = "ThroneMy";
    HomeState home;
};

/// The overview of the world.
struct ThroneSmallMap {
    static constexpr std::string_view name = "ThroneSmallMap";
};

} // namespace route

class TerritoryService : public Service {
public:
    /// Fetches the march lines. `onLoaded` runs after the reply, and also when none came or it was refused.
    virtual void getAllLine(Owned<void()> onLoaded) { onLoaded(); }
    /// These two fetch the home first, and lead to its building site while it does not stand.
    virtual void openWorldMap(Owned<void()> /*onShown*/ = {}) {}
    virtual void openHomeState() {}
    /// Fetches the home first where it is not yet known; without one, says that it must be built.
    virtual void openWishPool(Owned<void()> /*onClose*/ = {}) {}
    virtual void closeCellMenu() {}
    /// Launches a march at a cell, as the boss dialog does with "Boss".
    virtual void launchMarch(const WorldCell& /*cell*/, std::string_view /*kind*/) {}
    /// For the world map's task bar, while that screen shows.
    virtual void showTasks(const TaskSummary&) {}
    /// The world map's mark of a new entry in the war log, while that screen shows.
    virtual void setNewLog(bool) {}
    /// After a march was sent: the own marches and the routes are read again.
    virtual void toReavealMarch() {}
    /// After army orders were spent or bought, or the home's food, wood or iron changed elsewhere, the map's
    /// header shows them.
    virtual void refreshPower() {}
    /// After the stores of `User::throneRes` changed elsewhere, the map's header shows them.
    virtual void refreshHeadInfo() {}
    /// Right after a switch to the map: the overview opens as soon as the castle owners are known.
    virtual void goToSmallMap() {}
};

} // namespace ember
