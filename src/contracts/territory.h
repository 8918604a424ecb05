#pragma once

#include "contracts/activities.h"
#include "contracts/contract.h"
#include "core/command.h"
#include "engine/base/lifetime.h"
#include "model/world_cell.h"

namespace ember {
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
    /// The reply to "getMoveLine", and the home of the reply to "getMyManor".
    Reply moveLines;
    Value manor;
    /// The growth tasks lead the player to recruit mercenaries.
    bool guideFlag = false;
    std::optional<Placing> placing;
};

/// The home that is not yet built.
struct ThroneMy {
    static constexpr std::string_view name = "ThroneMy";
    /// The reply to "getMyManor".
    Reply manor;
};

/// The overview of the world.
struct ThroneSmallMap {
    static constexpr std::string_view name = "ThroneSmallMap";
};

/// The state of the home.
struct ThroneState {
    static constexpr std::string_view name = "ThroneState";
    /// The reply to "getMyManor".
    Reply manor;
};

/// The wish pool.
struct ThroneVow {
    static constexpr std::string_view name = "ThroneVow";
    /// The pool of the reply to "getWishInfo".
    Value pool;
    Owned<void()> onClose;
};

struct ThroneTechnology {
    static constexpr std::string_view name = "ThroneTechnology";
    /// The reply to "getMyScience".
    Reply science;
};

} // namespace route

class TerritoryService : public Service {
public:
    /// Fetches the march lines. `onLoaded` runs only after a success.
    virtual void getAllLine(Owned<void()> onLoaded) { onLoaded(); }
    /// These two fetch the home first, and lead to its building site while it does not stand.
    virtual void openWorldMap(Owned<void()> /*onShown*/ = {}) {}
    virtual void openHomeState() {}
    /// Fetches the home first where it is not yet known; without one, says that it must be built.
    virtual void openWishPool(Owned<void()> /*onClose*/ = {}) {}
    virtual void closeCellMenu() {}
    /// For the world map's task bar, while that screen shows.
    virtual void showTasks(const TaskSummary&) {}
    /// The world map's mark of a new entry in the war log, while that screen shows.
    virtual void setNewLog(bool) {}
};

} // namespace ember
