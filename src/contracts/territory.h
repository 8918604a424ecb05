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

/// The state of the home.
struct ThroneState {
    static constexpr std::string_view name = "ThroneState";
    /// The home that stands.
    ManorInfo manor;
};

/// The war log: entries of "getAllLog", or the warnings of "getWarnning".
struct ThroneBattleLog {
    static constexpr std::string_view name = "ThroneBattleLog";
    Value entries;
};

/// Typing the coordinates of a cell to go to.
struct ThroneCoordinate {
    static constexpr std::string_view name = "ThroneCoordinate";
    int x = 0, y = 0;
};

/// The mercenaries: the replies to "getMyPartnerInfo" and "getNotUsePartner".
struct ThroneDefense {
    static constexpr std::string_view name = "ThroneDefense";
    Reply mine, idle;
    bool guiding = false;
};

/// Mercenaries held in the player's prison ("getRobbedInfo"), and the player's held by others
/// ("getBeRobInfo").
struct ThronePrison {
    static constexpr std::string_view name = "ThronePrison";
    Reply held;
};
struct ThroneLostMercenary {
    static constexpr std::string_view name = "ThroneLostMercenary";
    Reply lost;
};

/// The bounties ("getWantedInfo"), the ransom requests ("getWantBackList") and the world activities
/// ("getWorldActive").
struct ThroneWanted {
    static constexpr std::string_view name = "ThroneWanted";
    Reply bounties;
};
struct ThroneRedemption {
    static constexpr std::string_view name = "ThroneRedemption";
    Reply requests;
};
struct ThroneWorldActivity {
    static constexpr std::string_view name = "ThroneWorldActivity";
    Reply activities;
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

// The territory dialogs that the cell menus open.

/// A march's units, its time and its cost.
struct ThroneMarch {
    static constexpr std::string_view name = "ThroneMarch";
    /// A castle's centre ends in .5.
    double targetX = 0, targetY = 0;
    /// The reply to "getIdlePratner": idle mercenaries, the hero's own state, the speed bonus.
    Reply idle;
    /// "attackM", "collect", "Boss" ...
    std::string kind;
    Value cell;
    /// A gateway of the player's guild; 0, 0 for the home.
    int startX = 0, startY = 0;
};

/// A world boss, and whether the player may attack it yet.
struct ThroneBoss {
    static constexpr std::string_view name = "ThroneBoss";
    Value cell;
    bool mayAttack = false;
};

/// The garrison of an object of the player's guild: kind 1 castle, 2 flag, 3 catapult base, 4 resource flag.
struct ThroneCheckClub {
    static constexpr std::string_view name = "ThroneCheckClub";
    Value garrison;
    int kind = 0;
    /// For a castle, [3] of "scoutClub".
    Value castle;
};

/// The garrison of an enemy's object: kind 1 flag, 2 empty catapult base, 3 base with a catapult, 4 resource
/// flag.
struct ThroneScoutBuild {
    static constexpr std::string_view name = "ThroneScoutBuild";
    Value garrison;
    int kind = 0;
};

/// A report: mode 3 a scout's, mode 6 the view of a castle, whose record then carries `addr`.
struct ThroneReport {
    static constexpr std::string_view name = "ThroneReport";
    Value report;
    int mode = 0;
};

/// The players collecting at a super point, with the reply to "getAllcollectInfo".
struct ThroneResState {
    static constexpr std::string_view name = "ThroneResState";
    Reply collecting;
};

/// The kills of a catapult, with the reply to "getLogPaoTai".
struct ThroneKillLog {
    static constexpr std::string_view name = "ThroneKillLog";
    Reply kills;
};

/// Setting a catapult on an empty base, with the reply to "getMyClubCar".
struct ThroneSetMangonel {
    static constexpr std::string_view name = "ThroneSetMangonel";
    Reply cars;
    Value cell;
    /// After "setToushiji" succeeded: rebuilds the cell at that level and closes the cell's menu.
    Owned<void(int level)> onPlaced;
};

/// A castle's privileges, and the countdown of the free move.
struct ThroneClubPrivilege {
    static constexpr std::string_view name = "ThroneClubPrivilege";
    int level = 0;
};

/// A statue's worship log, with the reply to "getLogPray".
struct ThroneWorship {
    static constexpr std::string_view name = "ThroneWorship";
    Reply log;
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
    /// Launches a march at a cell record, as the boss dialog does with "Boss".
    virtual void launchMarch(const Value& /*cell*/, std::string_view /*kind*/) {}
    /// For the world map's task bar, while that screen shows.
    virtual void showTasks(const TaskSummary&) {}
    /// The world map's mark of a new entry in the war log, while that screen shows.
    virtual void setNewLog(bool) {}
    /// After a march was sent: the own marches and the routes are read again.
    virtual void toReavealMarch() {}
    /// After army orders were spent or bought elsewhere, the map's header shows them.
    virtual void refreshPower() {}
    /// Right after a switch to the map: the overview opens as soon as the castle owners are known.
    virtual void goToSmallMap() {}
};

} // namespace ember
